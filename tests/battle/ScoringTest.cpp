/*
 * Checks what blows on goblins earn in score, combos, coins and gems, and how a payout is split,
 * spilled and collected. A test builds a BattleFixture, places goblins, strikes them with rocks or
 * arrows, lets frames pass and then reads the score, the log, the coins or the goblin's state. A
 * Handle turns false once its goblin, rock or balloon has left the field, which tells a corpse
 * from one that is gone. Gems are counted in Settings, outside the battle.
 */
#include "battle/elements/FloatationDevice.h"
#include "data/Global.h"
#include "services/Settings.h"
#include "support/BattleFixture.h"
#include "widgets/Debris.h"

#include <gtest/gtest.h>

namespace {

// A flyer that has come well onto the stage.
Handle<Enemy> spawnFlyer(BattleFixture& battle, std::string_view type) {
    const Handle<Enemy> flyer = battle.spawn(type);
    // Being past 60 both ways leaves room for the tests to start rocks and arrows up to 30 to the
    // left of the flyer or above it and still be on the stage.
    battle.runUntil([&] { return flyer->x() > 60 && flyer->y() > 60; });
    return flyer;
}

TEST(ScoringTest, ARockScoresAndPaysByWhatItDidAndByItsCombo) {
    struct Case {
        std::string enemy;
        std::string rock;
        int earlierHits, score, coins;
    };
    // The score is multiplied by the length of the combo, the coins are not: a normal goblin is
    // worth 100 and 8 coins at the first hit, but 100 * 3 = 300 and 10 coins after two earlier
    // hits. A helmet that survives the blow gives 30 and no coins.
    const Case cases[] = {
        {"normal", "standard", 0, 100, 8},  {"normal", "standard", 2, 300, 10},    {"normal", "heavy", 0, 100, 8},
        {"helmet", "standard", 0, 30, 0},   {"helmet", "standard", 1, 60, 0},      {"tough", "fireball", 0, 35, 0},
        {"helmet", "fireball", 0, 150, 10}, {"treasure", "standard", 1, 1000, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rock + " on " + c.enemy);
        BattleFixture battle;
        battle.spawnStanding(c.enemy, 300);
        battle.drop(c.rock, {300, 300})->setLiveHits(c.earlierHits);
        // Stops at the first points, so that a later bounce of the same rock cannot add to the
        // sum.
        battle.runUntil([&] { return battle.field.score > 0; }, 1);
        EXPECT_EQ(battle.field.score, c.score);
        EXPECT_EQ(battle.spilledCoins(), c.coins);
        EXPECT_EQ(battle.shows("x" + std::to_string(c.earlierHits + 1)), c.earlierHits > 0);
    }
}

TEST(ScoringTest, ARockThatBouncesOnOneHeadMakesAComboAndThenClearsTheCorpse) {
    BattleFixture battle;
    const Handle<Enemy> goblin = battle.spawnStanding("helmet", 300);
    battle.drop("standard", {goblin->x() + 10, 250});
    ASSERT_TRUE(battle.runUntil([&] { return !goblin; }, 4));
    // The first hit gives 30, the second kills for 150 doubled by the combo, and the corpse gives
    // 15, which makes 345. The corpse does not lengthen the combo, so no third step may be logged.
    EXPECT_EQ(battle.field.score, 30 + 2 * 150 + 15);
    EXPECT_EQ(battle.logged("cmbo#2"), 1);
    EXPECT_EQ(battle.logged("cmbo#3"), 0);
    EXPECT_EQ(battle.logged("hit#corpse"), 1);
}

TEST(ScoringTest, TwoRocksThatArriveTogetherArePaidForOneGoblin) {
    BattleFixture battle;
    const Handle<Enemy> goblin = battle.spawnStanding("normal", 300);
    // The rocks fall at 1 left and 21 right of the goblin's x, evenly about x + 10, so that both
    // reach it together. The later one must neither score nor be logged as a hit.
    for (const double side : {-11, 11})
        battle.drop("heavy", {goblin->x() + 10 + side, 300});
    battle.seconds(0.8);
    EXPECT_EQ(battle.field.score, 100);
    EXPECT_EQ(battle.logged("hit"), 1);
}

TEST(ScoringTest, OnlyLongCombosNowAndThenShakeAGemLooseAndNeverFromAZombie) {
    for (const auto& [type, earlierHits, gems] :
         {std::tuple{"normal", 2, true}, {"normal", 1, false}, {"zombie", 2, false}}) {
        BattleFixture battle;
        battle.field.blessings.bless(Blessing::Money);
        for (int kill = 0; kill < 80; ++kill) {
            const Handle<Enemy> goblin = battle.spawnStanding(type, 300);
            // The ball starts right at the goblin, so two frames are enough for the blow. A
            // cannonball leaves no corpse, which keeps the spot free for the next of the 80
            // goblins.
            const RockActor rock = battle.field.rocks.drop("cannonball", {300, 332});
            rock->setLiveHits(earlierHits);
            battle.frames(2);
            ASSERT_FALSE(goblin);
            // A rock left lying could strike the next goblin and spoil the count of earlier hits.
            battle.field.rocks.remove(rock);
            battle.field.bursts.debris().forEachBody([](physics::Body& piece) { piece.setPosition({-99, 0}); });
        }
        battle.seconds(0.3);
        EXPECT_EQ(Settings::gems() > 0, gems) << type << earlierHits;
        // Fewer than 16 gems from 80 kills means that less than one kill in five shakes one loose.
        EXPECT_LT(Settings::gems(), 16);
    }
}

TEST(ScoringTest, ArrowsScoreOnlyKillsAndOnlyAnArchersEarnAllTheCoins) {
    for (const auto& [source, coins] : {std::pair{Global::ARROWSOURCE_FRIENDLYARCHER, 10},
                                        {Global::ARROWSOURCE_FRIENDLYCROSSBOW, 6},
                                        {Global::ARROWSOURCE_FRIENDLYROCK, 6}}) {
        BattleFixture battle;
        const Handle<Enemy> goblin = battle.spawnClimber("helmet");
        battle.shoot(*goblin, 1, source);
        EXPECT_TRUE(goblin->isStunned());
        EXPECT_EQ(battle.field.score, 0);
        // The goblin is dereferenced again for the third arrow, so it has to be still there after
        // the second and gone only after the third.
        battle.shoot(*goblin, 1, source);
        battle.shoot(*goblin, 1, source);
        EXPECT_FALSE(goblin);
        EXPECT_EQ(battle.field.score, 150);
        EXPECT_EQ(battle.spilledCoins(), coins);
    }
}

TEST(ScoringTest, DynamiteStruckByARockBlowsUpItsNeighboursAndStunsTheRest) {
    BattleFixture battle;
    const Handle<Enemy> far = battle.spawn("normal");
    const Handle<Enemy> near = battle.spawnStanding("helmet", 400);
    battle.dropOn(*battle.spawnStanding("dynamite", 300), "stunbomb");
    EXPECT_FALSE(near);
    EXPECT_EQ(battle.field.horde.list().size(), 1);
    EXPECT_EQ(battle.field.score, 500);
    EXPECT_EQ(battle.spilledCoins(), 20);
    battle.seconds(4.5);
    EXPECT_TRUE(far->isStunned());
}

TEST(ScoringTest, AFlyerWhoseBalloonIsPoppedSplatsForNothingOrLandsAndWalksOn) {
    for (const double height : {130, 40}) {
        BattleFixture battle;
        const Handle<Enemy> flyer = spawnFlyer(battle, "balloon");
        // The reference from currPoint() moves the flyer itself, and y grows downwards, so
        // subtracting lifts it above the floor. A fall from 130 kills, one from 40 only stuns.
        flyer->currPoint().y = flyer->floorYPos() - height;
        battle.frames(2);
        battle.field.missiles.launchArrowAtAngle(flyer->position() + Point{-30, -20}, 0, 1,
                                                 Global::ARROWSOURCE_FRIENDLYARCHER);
        battle.seconds(1.4);
        EXPECT_EQ(battle.logged("hit#attachedballoon"), 1);
        EXPECT_EQ(battle.logged("kill#balloon#floor"), height > 100);
        EXPECT_EQ(battle.field.score, 0);
        if (height < 100) {
            ASSERT_TRUE(flyer && flyer->isStunned());
            EXPECT_TRUE(battle.runUntil([&] { return flyer->isClimbing(); }));
        }
    }
}

TEST(ScoringTest, AKilledFlyerLetsGoOfItsBalloonWhichCanBePopped) {
    BattleFixture battle;
    battle.shoot(*spawnFlyer(battle, "balloon"), 1);
    // Must stop the test on failure, since the next line takes the first device from the list.
    ASSERT_EQ(battle.field.drifters.devices().size(), 1);
    const Handle<FloatationDevice> balloon = battle.field.drifters.devices()[0].graphic;
    const double start = balloon->y();
    battle.seconds(0.5);
    // Moving up lowers y, so the freed balloon is expected to rise about 25 in half a second.
    EXPECT_NEAR(start - balloon->y(), 25, 1);
    battle.drop("standard", Point(balloon->centerX(), balloon->y() - 15));
    battle.seconds(0.3);
    EXPECT_FALSE(balloon);
    EXPECT_EQ(battle.logged("hit#freeballoon"), 1);
}

TEST(ScoringTest, AFlyerSetAlightLeavesNoUnseenBalloonToBePopped) {
    BattleFixture battle;
    const Handle<Enemy> flyer = spawnFlyer(battle, "propeller");
    battle.drop("minifireball", flyer->position() + Point{10, 20});
    battle.frames(2);
    ASSERT_TRUE(flyer->onFire());
    // Flies level, 13 above the flyer's position, where a balloon would be. A pop here could take
    // the burning goblin out of its dead state.
    battle.field.missiles.launchArrowAtAngle(flyer->position() + Point{-30, -13}, 0, 2,
                                             Global::ARROWSOURCE_FRIENDLYARCHER);
    battle.frames(3);
    EXPECT_EQ(flyer->currState(), Global::STATE_DEAD);
}

TEST(ScoringTest, AFlyerStruckInBodyAndBalloonAtOnceStaysDead) {
    // The two orders in which the blows can be reported.
    for (const bool balloonFirst : {false, true}) {
        BattleFixture battle;
        const Handle<Enemy> flyer = spawnFlyer(battle, "balloon");
        // One rock starts 30 above the flyer's position, at the balloon, the other 25 below it, at
        // the body. Swapping the order in which they are dropped gives both orders of contact.
        for (const bool atBalloon : {balloonFirst, !balloonFirst})
            battle.drop("standard", flyer->position() + Point{10, atBalloon ? -30.0 : 25.0});
        battle.frames(2);
        EXPECT_EQ(flyer->currState(), Global::STATE_DEAD);
    }
}

TEST(ScoringTest, TheKingsDomeTurnsRocksButNotArrows) {
    BattleFixture battle;
    const Handle<Enemy> king = battle.spawn("boss-king");
    // The king has arrived when a frame no longer moves him. The test on y keeps a king who has
    // not yet come onto the stage from passing as one at rest.
    battle.runUntil([&] {
        const Point before = king->position();
        battle.frames();
        return before == king->position() && before.y > 0;
    });
    const Handle<Rock> rock = battle.dropOn(*king, "minifireball");
    EXPECT_FALSE(rock);
    EXPECT_EQ(king->health(), 70);
    EXPECT_EQ(battle.field.score, 0);
    battle.shoot(*king, 3);
    EXPECT_EQ(king->health(), 67);
}

TEST(ScoringTest, AnOrdinaryKillLeavesACorpseThatANecromancerRaisesUnlessItHasGone) {
    for (const bool clearedAway : {false, true}) {
        BattleFixture battle;
        const Handle<Enemy> goblin = battle.spawnStanding("normal", 120);
        const Handle<Rock> rock = battle.dropOn(*goblin);
        battle.field.rocks.remove(battle.field.rocks.list().actorOf(*rock));
        battle.seconds(1);
        battle.spawn("necromancer")->checkIfCanCast();
        ASSERT_TRUE(battle.runUntil([&] { return battle.shows("zombiespell"); }, 1));
        // The corpse is taken away only after the spell has appeared, so the spell loses its
        // target on the way. It must still vanish, and the necromancer is then the only one alive.
        if (clearedAway)
            battle.field.horde.remove(battle.field.horde.list().actorOf(*goblin));
        battle.seconds(0.3);
        EXPECT_FALSE(battle.shows("zombiespell"));
        EXPECT_EQ(battle.field.horde.livingCount(), clearedAway ? 1 : 2);
    }
}

TEST(PayoutTest, SumsAreSplitIntoGoldSilverAndCopper) {
    // The parts are gold, silver and copper, worth 10, 5 and 1: 75 is 5 * 10 + 3 * 5 + 10. Gold
    // first appears at 30, and a negative sum gives no coins.
    const std::map<int, CoinSplit> splits = {
        {-3, {}},        {5, {0, 0, 5}},   {6, {0, 0, 6}},   {8, {0, 1, 3}},      {20, {0, 3, 5}},      {29, {0, 4, 9}},
        {30, {2, 1, 5}}, {75, {5, 3, 10}}, {90, {6, 3, 15}}, {700, {48, 28, 80}}, {1050, {73, 42, 110}}};
    for (const auto& [value, split] : splits)
        EXPECT_EQ(CoinSplit::of(value), split) << value;
}

TEST(PayoutTest, OnlyAFingerWithinReachCollectsAndWhatIsLeftLyingIsLost) {
    BattleFixture battle;
    Payout& payout = battle.field.payout;
    payout.triggerGems({300, 300}, 1);
    payout.triggerCoins({300, 300}, 1);
    battle.seconds(4.5);
    const Point gem = payout.gems()[0].body->position();
    // The two touches bracket the reach of a finger: at 27 above the gem it stays, at 24 it is
    // taken. The position was copied beforehand, as the gem's body may not outlast its collection.
    battle.touch(TouchPhase::Began, gem - Point{0, 27});
    battle.seconds(0.3);
    EXPECT_EQ(payout.gems().size(), 1);
    battle.touch(TouchPhase::Moved, gem - Point{0, 24});
    battle.frames();
    battle.touch(TouchPhase::Ended, gem);
    battle.seconds(0.3);
    EXPECT_EQ(Settings::gems(), 1);

    const int purse = payout.purse();
    payout.triggerCoins(gem, 30);
    battle.seconds(11);
    EXPECT_TRUE(payout.coins().empty());
    EXPECT_EQ(payout.purse(), purse);
}

TEST(PayoutTest, GemsDropOnlyInAFirstCampaignRunAndCoinsOnlyWhereTheLevelHasThem) {
    const auto spills = [](const TestLevel& level, bool replay = false) {
        BattleFixture battle(level);
        // Set before the Game is shown, so that the new battle is built with the flag in place.
        Global::setIsReplay(replay);
        Payout& payout = battle.show<Game>(level.mode)->field().payout;
        payout.triggerCoins({300, 300}, 3);
        payout.triggerGems({300, 300}, 2);
        return std::pair(payout.coins().size(), payout.gems().size());
    };
    EXPECT_EQ(spills({}), std::pair(3, 2));
    EXPECT_EQ(spills({}, true), std::pair(3, 0));
    EXPECT_EQ(spills({.mode = "MODE_UNDEAD"}), std::pair(3, 0));
    EXPECT_EQ(spills({.siblings = R"(<gems level="2"/>)"}), std::pair(3, 0));
    EXPECT_EQ(spills({.attributes = R"(coins="false")"}), std::pair(0, 2));
}

} // namespace
