#pragma once

#include "battle/Game.h"
#include "battle/Hud.h"
#include "battle/Overlays.h"
#include "battle/field/Battlefield.h"
#include "support/Harness.h"

// A level of a test's own, in the level document's words.
struct TestLevel {
    // The default keeps the battle open with nobody coming.
    std::string actions = R"(<action type="delay" value="9999"/>)";
    // Whatever else the level holds: extras, weapon slots, specials.
    std::string elements = R"(<weaponslots><slot id="1" weapons="standard"/></weaponslots>)";
    std::string attributes;
    // Beside the level: tutorials.
    std::string siblings;
    // Rows that come before those of the built-in weapon and enemy documents, and so stand in for any of their ids.
    std::string rocks;
    std::string enemies;
    // A skirmish mode's id plays the level as that mode.
    std::string mode = "MODE_CAMPAIGN";
    int coins = 0;
    int width = 683;
    std::uint64_t seed = 1;
};

// Keeps a level's documents for as long as the harness reads them.
struct TestDocuments {
    explicit TestDocuments(const TestLevel& level);

    std::string campaign;
    std::string modes;
    std::string weapons;
    std::string enemies;
};

// A real battle on a small level, just past its fade-in.
//
//     BattleFixture battle;
//     const Handle<Enemy> goblin = battle.spawnClimber("normal");
//     battle.dropOn(*goblin, "heavy");
//     battle.runUntil([&] { return !goblin; });
class BattleFixture : private TestDocuments, public Harness {
public:
    BattleFixture() : BattleFixture(TestLevel{}) {}
    explicit BattleFixture(const TestLevel& level);

    // It has had its first update.
    Handle<Enemy> spawn(std::string_view type, std::string_view side = "left");
    // Runs until it has started up the wall.
    Handle<Enemy> spawnClimber(std::string_view type);
    // Stands on the floor with its centre at x, and takes no step until something wakes it or kills it.
    Handle<Enemy> spawnStanding(std::string_view type, double x);

    // The player's way: a tap on the wall's top drops the chosen slot's rock, if it is ready and paid for.
    void tapWall(double x);
    void chooseSlot(int number);
    // Holds a finger on each coin and gem in turn, and waits for them to be counted.
    void collectAll();

    // These need no slot and no coins.
    Handle<Rock> drop(std::string_view rockType, Point at);
    // From just above its head, and runs until the rock has arrived.
    Handle<Rock> dropOn(const Enemy& enemy, std::string_view rockType = "standard");
    // Level, from close by on its left, and runs until the arrow has arrived.
    void shoot(const Enemy& enemy, int strength, std::string_view source = Global::ARROWSOURCE_FRIENDLYARCHER);

    // What the coins on the field are worth.
    int spilledCoins() const;
    // The event log's count for a key such as "kill#normal".
    static int logged(std::string_view key);
    int heard(std::string_view sound) const { return platform.sound.timesPlayed(sound); }

    Game& game;
    Battlefield& field;

private:
    Game& _start(const TestLevel& level);
};
