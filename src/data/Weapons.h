#pragma once

#include "data/Values.h"

#include <optional>
#include <string_view>

class XmlRow;

// The armoury: every rock that can be dropped or spawned, and the special weapons that gems buy. Times are in seconds,
// and launch powers in hundredths of an impulse unit.

// What a rock releases as it breaks.
struct SplitRow {
    std::string spawnType; // A rock id or Global::ARROWS; empty when the rock does not split.
    int number = 0;
    bool controlled = false; // The pieces fly in fixed directions.
    std::optional<RealPair> xPower;
    std::optional<RealPair> yPower;
    int arrowStrength = 0;
};

// What a rock keeps releasing once it has landed.
struct RepeatSpawnRow {
    std::string spawnType; // As for a split.
    double timer = 0;
    int strength = 0; // Of arrows.
    RealPair xPower;
    RealPair yPower;
};

struct WeaponRow {
    std::string id;
    std::string name;
    std::string shortName;
    std::string info;
    int cost = 0;
    int rechargeLevel = 0; // From 1, the quickest, to 8.
    int recharge = 0;

    int radius = 0;
    std::optional<RealPair> boxSize; // In place of the circle.
    double density = 0;
    double elasticity = 0;
    int rollingFriction = 0;
    int bounces = 0; // The floor contacts that it survives.
    bool canSpin = false;
    bool mayRotate = true;
    // Without one it vanishes as soon as it lies still. One that is no range reads 0 and 0, and lasts no time.
    std::optional<RealPair> lifeSpan;
    std::string material;

    int strength = 0;
    bool fiery = false;
    bool explodeOnImpact = false; // Breaks on the floor or a goblin.
    bool explodeOnTouch = false;  // Breaks on a goblin only.
    bool bomb = false;
    bool magic = false;
    bool stuns = false;
    int stunTime = 0;
    bool slows = false;
    int slowTime = 0;
    double slowAmount = 0; // The share of its speed that a goblin keeps.
    int effectRadius = 0;  // Of the stun or slow; 0 reaches only the goblin hit.

    DebrisRow debris{.sizes = {0}}; // Naming no sizes leaves one, 0, which throws nothing.
    BlastRow blast;
    SplitRow split;
    RepeatSpawnRow repeatSpawn;
};

struct RockFallRow {
    std::string rockType; // Empty for the ball lightning.
    int number = 0;
    int height = 0; // Above the top of the stage.
    double timer = 0;
    bool instant = false;
};

struct SpecialRow {
    std::string id;
    std::string name;
    int cost = 0;  // In gems.
    int count = 0; // The ball lightning's bolts, and the damage of each.
    int strength = 0;
    RockFallRow rockFall;
};

namespace Global {

void loadWeapons(const XmlRow& document);

const WeaponRow& weapon(std::string_view id);
const std::vector<WeaponRow>& weapons();
const SpecialRow& special(std::string_view id);
const std::vector<SpecialRow>& specials();

// The sounds of a rock of that material as it hurts a goblin and as it breaks.
std::string_view getEnemyHitSFX(std::string_view material);
std::string_view getRockBreakSFX(std::string_view material);

} // namespace Global
