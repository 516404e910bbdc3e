/*
 * Steps rocks, arrows and electric balls through their updates by hand and checks on which update
 * something happens. Two helpers do the watching: one counts updates until a condition holds, the
 * other draws the condition as a string with a mark for each update. Times given in seconds turn
 * into updates at sixty to the second. Event counters on the stage make sure that a blast, a
 * release or a launch is not sent twice.
 */
#include "battle/elements/Arrow.h"
#include "battle/elements/ElectricBall.h"
#include "battle/elements/Rock.h"
#include "data/BattleWords.h"
#include "data/EventNames.h"
#include "engine/display/Image.h"
#include "support/Harness.h"
#include "support/Watching.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// A lifespan is a range of two numbers with a comma between them. The single number, the letters
// and the list of three are there to be refused as ranges.
constexpr std::string_view WEAPONS = R"(<weaponData>
  <rock id="bomb" bomb="y"/>
  <rock id="nightshaderock" magic="y" lifespan="3,3"/>
  <rock id="standard" lifespan="2,4"/>
  <rock id="heavy" lifespan="3"/>
  <rock id="veryheavy" lifespan="a,b"/>
  <rock id="splitter1" lifespan="1,2,3"/>
  <rock id="arrowshooter"><repeatspawn spawntype="arrows" timer="0.75"/></rock>
  <rock id="rockspitter"><repeatspawn spawntype="pebble" timer="1.5"/></rock>
</weaponData>)";

struct RockTest : testing::Test {
    Harness game{{.documents = {.weaponData = WEAPONS}}};
};

} // namespace

TEST_F(RockTest, AFuseFlashesThreeTimesAndExplodesOnce) {
    EventCounter blasts(game.stage(), Global::EVENT_BOMB_EXPLODE);
    Rock* bomb = game.show<Rock>("bomb", 1);
    const auto update = [&] {
        bomb->triggerBomb();
        bomb->updateRock();
    };
    // Each flash is three updates of red with three plain ones between. The fuse is triggered
    // again on each update, as a rock that keeps touching something might do, and that must not
    // restart it.
    EXPECT_EQ(timeline(19, update, [&] { return game.find<Image>()->colour() == 0xFF0000; }), "..###...###...###..");
    EXPECT_EQ(blasts.count(), 0);
    EXPECT_EQ(timeline(30, update, [&] { return bomb->bombExploded() && bomb->dead(); }), std::string(30, '#'));
    EXPECT_EQ(blasts.count(), 1);
}

TEST_F(RockTest, ABombSetOffEarlyDoesNotGoOffAgainWhenItsFuseEnds) {
    EventCounter blasts(game.stage(), Global::EVENT_BOMB_EXPLODE);
    Rock* bomb = game.show<Rock>("bomb", 1);
    bomb->triggerBomb();
    bomb->instantExplode();
    for (int i = 0; i < 30; ++i)
        bomb->updateRock();
    EXPECT_EQ(blasts.count(), 1);
}

TEST_F(RockTest, TheLifespanCountsFromTheFirstSleepAndSparklesKeepTheirFirstColour) {
    Rock* rock = game.show<Rock>("nightshaderock", 1);
    const Rect size = rock->bounds();
    rock->triggerSparkle("purple");
    rock->triggerSparkle("blue");
    // These 200 updates are more than the whole lifespan of 3 seconds, or 180 updates. The rock
    // must still live its full 180 once the countdown is triggered below.
    for (int i = 0; i < 200; ++i)
        rock->updateRock();
    EXPECT_FALSE(game.shows("-blue"));
    EXPECT_GT(updatesUntil([&] { rock->updateRock(); }, [&] { return game.shows("-purple"); }, 2), 0);
    EXPECT_EQ(rock->bounds(), size);

    const auto sleep = [&] {
        rock->triggerDeathCountDown();
        rock->updateRock();
    };
    EXPECT_EQ(updatesUntil(sleep, [&] { return rock->dead(); }), 180);
}

TEST_F(RockTest, ALifespanLastsWholeSecondsOfItsRangeAndOneThatIsNoRangeEndsAtOnce) {
    const auto updatesToLive = [&](std::string_view type) {
        Rock* rock = game.show<Rock>(type, 1);
        EXPECT_FALSE(rock->dieOnSleep()) << type;
        const auto sleep = [&] {
            rock->triggerDeathCountDown();
            rock->updateRock();
        };
        return updatesUntil(sleep, [&] { return rock->dead(); });
    };
    std::set<int> lives;
    // The length of life varies from rock to rock within 2 to 4 seconds. Thirty rocks give each of
    // the three whole-second lengths a chance to turn up, as the set must be complete.
    for (int i = 0; i < 30; ++i)
        lives.insert(updatesToLive("standard"));
    EXPECT_EQ(lives, (std::set{120, 180, 240}));
    for (const char* type : {"heavy", "veryheavy", "splitter1"})
        EXPECT_EQ(updatesToLive(type), 1) << type;
}

TEST_F(RockTest, AnEngineReleasesAtItsIntervalFromItsFirstLanding) {
    for (const auto& [type, event, interval] : {std::tuple{"arrowshooter", Global::EVENT_REPEATSPAWN_ARROWS, 45},
                                                {"rockspitter", Global::EVENT_REPEATSPAWN_ROCK, 90}}) {
        EventCounter releases(game.stage(), event);
        Rock* rock = game.show<Rock>(type, 1);
        // Without a landing nothing is released: -1 means that the limit of 200 updates ran out,
        // which is longer than either interval.
        EXPECT_EQ(updatesUntil([&] { rock->updateRock(); }, [&] { return releases.count() > 0; }, 200), -1);
        const auto bounce = [&] {
            rock->triggerRepeatSpawn();
            rock->updateRock();
        };
        // The landing is reported on each update, yet the interval stays the same for the second
        // release, so a repeated report must not restart the timer. 0.75 seconds make 45 updates,
        // 1.5 make 90.
        for (const int count : {1, 2})
            EXPECT_EQ(updatesUntil(bounce, [&] { return releases.count() == count; }), interval) << type;
    }
}

TEST(Arrow, ShowsFromItsSecondTurnWithItsShaftTrailing) {
    Harness game;
    for (const auto& [source, length] :
         {std::pair{Global::ARROWSOURCE_ENEMY, 20}, {Global::ARROWSOURCE_FRIENDLYCROSSBOW, 27}}) {
        game.stage().removeChildren();
        Arrow* arrow = game.show<Arrow>(true, 1, source);
        arrow->rotateArrow();
        EXPECT_FALSE(game.shows("weapons/arrow"));

        // The arrow turns along the way from its stored position to its new one. Its tip is then
        // at y 100 and the shaft reaches up to 80 or 73, by its length.
        arrow->storeCurrPos();
        arrow->setPosition(0, 100);
        arrow->rotateArrow();
        ASSERT_TRUE(game.shows("weapons/arrow"));
        EXPECT_NEAR(arrow->bounds().y, 100 - length, 1e-6);
        EXPECT_NEAR(arrow->bounds().bottom(), 100, 1e-6);
    }
}

TEST(ElectricBall, GlidesToItsFlagFromEitherSideAndFliesUpOnce) {
    Harness game;
    // A flag 180 to the side takes 90 updates at 2 each, while the ball rises by 1 each, from 300
    // to 210. With no way to go sideways it is done after one update, at 299.
    for (const auto& [targetX, updates, endY] : {std::tuple{120, 90, 210}, {480, 90, 210}, {300, 1, 299}}) {
        EventCounter launches(game.stage(), Global::EVENT_ELECTRICBALL_FLYUP);
        ElectricBall* ball = game.show<ElectricBall>(300, 300, targetX, 210);
        EXPECT_EQ(updatesUntil([&] { ball->updateElectricBall(); }, [&] { return ball->isPhysicsControlled(); }),
                  updates);
        ball->updateElectricBall();
        EXPECT_EQ(ball->currPoint(), Point(targetX, endY));
        EXPECT_EQ(launches.count(), 1);
    }
}
