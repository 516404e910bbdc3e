#pragma once

#include "data/Documents.h"
#include "data/ScreenWords.h"
#include "support/TestPlayer.h"

// One of the game's own battles, fought by the test player from a fresh save and with no coins carried in.
struct Trial {
    std::string_view mode = Global::MODE_CAMPAIGN;
    int level = 1;
    Skill skill = Skill::ordinary();
    int width = 683;
    int seed = 1;
    Documents documents;

    BattleReport play() const;
};
