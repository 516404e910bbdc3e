/*
 * Runs level scripts and checks what they send, when, and what holds them up. Each script is given
 * as XML to a BattleFixture, which carries out its actions in order as frames pass. Tests of
 * timing record arrivals through watchArrivals, and the others look at the field before and after
 * the event that should release the script.
 */
#include "data/Global.h"
#include "services/SoundNames.h"
#include "support/BattleFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Arrival {
    int frame;
    std::string type;
    std::string side;
    int gems;
};

// Sends each goblin away again as soon as it has come.
std::vector<Arrival> watchArrivals(BattleFixture& battle, int frames) {
    std::vector<Arrival> arrivals;
    for (int frame = 1; frame <= frames; ++frame) {
        battle.frames();
        battle.field.horde.list().forEach([&](EnemyActor enemy) {
            arrivals.push_back({frame, enemy->enemyType(), enemy->startSide(), enemy->gems()});
            // Removal keeps a goblin from being recorded again in the next frame, and from
            // reaching the flags and ending the battle early.
            battle.field.horde.remove(enemy);
        });
    }
    return arrivals;
}

TEST(LevelScriptTest, WavesComeInOrderEachAfterItsOwnWait) {
    BattleFixture battle({.actions = R"(<action type="delay" value="0.5"/>
        <action type="enemy" name="runner" count="2" side="right" predelay="1.9"/>
        <action type="juggle"/> <action type="randominfinite" types="tough"/> <action type="mixedwave"/>
        <action type="mixedwave" types="normal,normal,archer" side="left" predelay="1"/>)"});
    std::vector<std::string> seen;
    for (const Arrival& arrival : watchArrivals(battle, 400))
        seen.push_back(std::to_string(arrival.frame) + " " + arrival.type + " " + arrival.side);
    // A predelay of 1.9 counts as one whole second, since the runners come 60 frames apart, at 89
    // and 149. The unknown command and the two incomplete waves add no wait and no goblins: the
    // last wave starts 59 frames after the second runner and then keeps to 60.
    EXPECT_THAT(seen, ElementsAre("89 runner right", "149 runner right", "208 normal left", "268 normal left",
                                  "328 archer left"));
    EXPECT_TRUE(battle.platform.traced("Script command 'juggle' not recognised!"));
    EXPECT_TRUE(battle.game.levelPassed());
}

TEST(LevelScriptTest, WaitClearWaitsForTheLivingButNotForCorpses) {
    // Once the goblin is dead, the fairy and the warning both come within a single frame, though
    // its corpse may remain. The long delay at the end keeps the script from finishing, so the
    // level is not won during the checks.
    BattleFixture battle({.actions = R"(<action type="enemy" name="normal"/> <action type="waitclear"/>
        <action type="fairy"/> <action type="bosswarning"/> <action type="delay" value="99"/>)"});
    battle.seconds(3);
    EXPECT_FALSE(battle.field.banners.bossWarning());
    Horde::kill(battle.field.horde.list()[0]);
    battle.frames();
    EXPECT_TRUE(battle.field.banners.bossWarning());
    EXPECT_EQ(battle.field.drifters.fairies().size(), 1);
    EXPECT_EQ(battle.platform.sound.music, Audio::MUSIC_BATTLESTATIONS);
    battle.seconds(10);
    EXPECT_FALSE(battle.field.banners.bossWarning());
}

TEST(LevelScriptTest, ATutorialHoldsTheBattleUntilItsCardIsClosed) {
    BattleFixture battle({.actions = R"(<action type="tutorial" name="rocks"/> <action type="enemy" name="normal"/>)",
                          .siblings = R"(<tutorial id="rocks" title="Rocks"><actionlist/></tutorial>)"});
    battle.seconds(2);
    EXPECT_TRUE(battle.shows("Rocks"));
    EXPECT_FALSE(battle.game.controlsOn());
    // The goblin is next in the script and has no wait of its own, so only the open card can be
    // holding it back.
    EXPECT_TRUE(battle.field.horde.list().empty());
    battle.press("button-x");
    battle.seconds(0.5);
    EXPECT_TRUE(battle.game.controlsOn());
    EXPECT_EQ(battle.field.horde.list().size(), 1);
}

TEST(LevelScriptTest, AnEndlessStreamQuickensAndIsNeverWon) {
    BattleFixture battle(
        {.actions = R"(<action type="randominfinite" types="normal,runner" predelay="1,1" speedup="-10"/>)",
         .mode = "MODE_HOLDICH"});
    std::vector<int> frames;
    std::set<std::string> kinds;
    for (const Arrival& arrival : watchArrivals(battle, 260)) {
        frames.push_back(arrival.frame);
        kinds.insert(arrival.type + arrival.side);
    }
    frames.resize(8);
    // The gap starts at 60 frames and shrinks by 10 with each arrival, as 60, 50, 40, 30, 20 and
    // 10, then stays at one frame. The many arrivals after that let both types appear on both
    // sides.
    EXPECT_THAT(frames, ElementsAre(60, 110, 150, 180, 200, 210, 211, 212));
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_FALSE(battle.game.gameOver());
}

TEST(LevelScriptTest, OnlyTheBonusVisitorsOnOfferComeAndTheyCarryGems) {
    BattleFixture battle({.elements = R"(<extras bonuses="treasure"/>)"});
    const std::vector<Arrival> arrivals = watchArrivals(battle, 12 * Global::MINUTE);
    ASSERT_FALSE(arrivals.empty());
    // The first visitor may come up to a second short of two minutes, but no sooner.
    EXPECT_GT(arrivals[0].frame, 2 * Global::MINUTE - Global::STAGE_FPS);
    for (const Arrival& arrival : arrivals)
        EXPECT_EQ(std::tie(arrival.type, arrival.side, arrival.gems), std::tuple("treasure", "left", 2));
}

} // namespace
