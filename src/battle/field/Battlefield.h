#pragma once

#include "battle/field/Banners.h"
#include "battle/field/BattleLog.h"
#include "battle/field/Blessings.h"
#include "battle/field/Bursts.h"
#include "battle/field/Castle.h"
#include "battle/field/Defenders.h"
#include "battle/field/Drifters.h"
#include "battle/field/Effects.h"
#include "battle/field/Flags.h"
#include "battle/field/Horde.h"
#include "battle/field/Missiles.h"
#include "battle/field/Payout.h"
#include "battle/field/Rocks.h"
#include "battle/field/Scene.h"

// Everything that stands, flies or is counted in one battle. Each keeper looks after its own kind and knows only those
// listed before it; what happens when two kinds meet is for the rules.
struct Battlefield {
    Battlefield(Sprite& root, Scheduler& scheduler, std::string_view gameMode, const Payout::Terms& terms);

    const BattleSetup& setup;
    // The battle's own clock, which runs on through a pause.
    Scheduler& tweens;
    const BattleLog log;
    physics::Space space;
    Scene scene;
    Castle castle;
    Bursts bursts;
    Effects effects;
    Banners banners;
    Horde horde;
    Missiles missiles;
    Rocks rocks;
    Drifters drifters;
    Flags flags;
    Defenders defenders;
    Blessings blessings;
    Payout payout;
    int score = 0;
};
