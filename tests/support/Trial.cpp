#include "support/Trial.h"

#include "services/Settings.h"
#include "support/Harness.h"

BattleReport Trial::play() const {
    // Or every level would open with the same draws.
    const std::uint64_t draws = 1000 * level + seed;
    Harness harness({.width = width, .seed = draws, .documents = documents});
    Settings::setLevelID(level);
    TestPlayer player(skill, draws);

    player.enterBattle(harness, mode);
    return player.playBattle(harness);
}
