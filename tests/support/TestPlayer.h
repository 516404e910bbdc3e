#pragma once

#include "support/player/Skill.h"

#include <cstdint>
#include <random>
#include <string_view>

class Harness;

// How a battle went.
struct BattleReport {
    bool won = false;
    // False when the time ran out first.
    bool ended = false;
    int flagsLost = 0;
    int seconds = 0;
    // The longest time without a living goblin on the screen, in seconds.
    int longestLull = 0;
};

// A stand-in for a person. It plays only by touches, knows only what the screen shows, reacts late and aims a little
// off. It spends no gems, and has its own dice, so that it never disturbs the game's.
//
//     TestPlayer player;
//     player.chooseWeapons(game);
//     EXPECT_TRUE(player.playBattle(game).won);
class TestPlayer {
public:
    explicit TestPlayer(Skill skill = Skill::ordinary(), std::uint64_t seed = 1) : _skill(skill), _dice(seed) {}

    // Fills the slots, continues and waits for the screen to go. Does nothing unless the selection screen is showing.
    void chooseWeapons(Harness& harness) const;
    // On a bare stage: goes through the weapon selection of the mode, and shows its battle.
    void enterBattle(Harness& harness, std::string_view mode) const;
    // Plays the battle that is showing until its results panel begins to slide in.
    BattleReport playBattle(Harness& harness, int limitSeconds = 2400);

private:
    Skill _skill;
    std::mt19937_64 _dice;
};
