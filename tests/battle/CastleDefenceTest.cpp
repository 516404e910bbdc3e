/*
 * Checks how crossbows, archers and flags fight and fall, and what blessings change for them. Each
 * test builds its own BattleFixture, acts through it or directly on the field, and runs frames so
 * that hits and recharges can take effect before it looks at the field or the log. Several tests
 * depend on timing: sixty frames make a second, and a blessing lasts twenty seconds.
 */
#include "battle/elements/Archer.h"
#include "battle/elements/Crossbow.h"
#include "battle/elements/ElectricBall.h"
#include "battle/elements/Fairy.h"
#include "battle/elements/Flag.h"
#include "battle/hud/InGameMessage.h"
#include "battle/hud/WeaponSlot.h"
#include "data/Global.h"
#include "support/BattleFixture.h"

#include <gtest/gtest.h>

namespace {

const TestLevel GARRISONED{.elements = R"(<extras crossbows="4" archers="2"/>)"};

// A goblin's arrow, from close by on the left.
void shootAt(BattleFixture& battle, Point target, int strength) {
    // The arrow has only 25 pixels to fly, and the three frames let it strike before the caller
    // looks at the result.
    battle.field.missiles.launchArrowAtPoint(target - Point{25, 0}, target, strength, Global::ARROWSOURCE_ENEMY);
    battle.frames(3);
}

void shootFirstFlag(BattleFixture& battle, int strength) {
    shootAt(battle, battle.field.flags.list()[0]->position() + Point{4, 20}, strength);
}

TEST(DefendersTest, TheLowestCrossbowShootsAWalkerAndThenHasToRecharge) {
    BattleFixture battle(GARRISONED);
    const Handle<Enemy> goblin = battle.spawnStanding("helmet", 500);
    // The second tap comes half a second after the first, while the crossbow is still recharging,
    // so two taps log one arrow.
    for (int tap = 0; tap < 2; ++tap) {
        battle.tap(*battle.field.defenders.crossbows()[3]);
        battle.seconds(0.5);
    }
    EXPECT_TRUE(goblin->isDead());
    EXPECT_EQ(battle.logged("use#arrow"), 1);
}

TEST(DefendersTest, AnArcherShootsAwayFromThePull) {
    BattleFixture battle(GARRISONED);
    const Handle<Enemy> goblin = battle.spawnStanding("tough", 340);
    const Point archer = battle.field.defenders.archers()[0]->position() + Point{20, 18};
    // The pull starts at the archer and runs 60 pixels directly away from the goblin. The arrow
    // flies the opposite way, towards the goblin.
    battle.drag(archer, archer + (archer - centreOf(*goblin)).withLength(60));
    battle.seconds(0.3);
    EXPECT_TRUE(goblin->isDead());
    EXPECT_EQ(battle.spilledCoins(), 14);
}

TEST(DefendersTest, GoblinsAimAtTheFirstStandingDefenderAboutHalfTheTime) {
    BattleFixture battle(GARRISONED);
    const Handle<Enemy> goblin = battle.spawn("archer");
    // Has the goblin choose a target a thousand times and returns the share of its aims that fall
    // inside the defender's bounds. Chance alone shifts a share of 0.45 by about 0.016, so a
    // tolerance of 0.05 is some three times that.
    const auto shareAimedAt = [&](const DisplayObject& defender) {
        int aimed = 0;
        for (int i = 0; i < 1000; ++i) {
            goblin->requestTargetEvent();
            aimed += defender.bounds().contains(goblin->targetPoint());
        }
        return aimed / 1000.0;
    };
    const Defenders& defenders = battle.field.defenders;
    EXPECT_NEAR(shareAimedAt(*defenders.archers()[0]), 0.45, 0.05);
    // Both archers must fall, each to two arrows of strength 1, before the first crossbow becomes
    // the favoured target.
    for (const Actor<Archer> archer : defenders.archers()) {
        shootAt(battle, archer->bounds().centre(), 1);
        EXPECT_FALSE(archer->destroyed());
        shootAt(battle, archer->bounds().centre(), 1);
        EXPECT_TRUE(archer->destroyed());
    }
    EXPECT_NEAR(shareAimedAt(*defenders.crossbows()[0]), 0.45, 0.05);
}

TEST(FlagsTest, AFlagFallsToTwoWeakArrowsOrOneElectricBallUnlessThatIsPopped) {
    BattleFixture battle;
    shootFirstFlag(battle, 1);
    EXPECT_EQ(battle.field.flags.countLost(), 0);
    shootFirstFlag(battle, 1);
    EXPECT_EQ(battle.field.flags.countLost(), 1);

    const ActorList<Flag>& flags = battle.field.flags.list();
    // Both balls start at the same point, so a single tap touches both and shows that only one
    // pops. They head for different flags, and the survivor raises the count of lost flags from
    // one to two.
    for (const int flag : {0, 1})
        battle.field.missiles.addElectricBall({340, 100}, {flags[flag]->x() + 4, 300});
    battle.frames(2);
    battle.tap({340, 100});
    EXPECT_EQ(battle.field.missiles.electricBalls().size(), 1) << "one touch pops one ball";
    battle.seconds(3);
    EXPECT_EQ(battle.field.flags.countLost(), 2);
    EXPECT_TRUE(battle.field.missiles.electricBalls().empty());
}

TEST(BlessingsTest, AFairyStruckByARockOrAnArrowGivesOneOfTheBlessingsThatTheCastleCanUse) {
    for (const bool garrisoned : {false, true}) {
        BattleFixture battle(garrisoned ? GARRISONED : TestLevel{});
        for (int i = 0; i < 4; ++i) {
            const Handle<Fairy> fairy = battle.field.drifters.addFairy().graphic;
            battle.frames(110); // By now she is hovering.
            const Point at = fairy->currPoint();
            if (i % 2 == 0)
                battle.drop("minifireball", at);
            else
                battle.field.missiles.launchArrowAtAngle(at - Point{15, 0}, 0, 1, Global::ARROWSOURCE_FRIENDLYARCHER);
            battle.frames(2);
            ASSERT_FALSE(fairy) << i;
            EXPECT_TRUE(battle.shows("The fairy has blessed"));
        }
        EXPECT_EQ(battle.logged("hit#fairy"), 4);
        EXPECT_EQ(battle.all<InGameMessage>().size(), 1u);

        // With this many draws a blessing on offer is all but certain to come up, so one that is
        // still inactive was not on offer. No frames pass in between, so none runs out.
        for (int i = 0; i < 50; ++i)
            battle.field.blessings.triggerFairyBonus();
        EXPECT_TRUE(battle.field.blessings.isActive(Blessing::Flags));
        EXPECT_EQ(battle.field.blessings.isActive(Blessing::Crossbows), garrisoned);
        EXPECT_EQ(battle.field.blessings.isActive(Blessing::Archers), garrisoned);
    }
}

TEST(BlessingsTest, ABlessedArmouryRechargesThreeTimesAsFastForTwentySeconds) {
    BattleFixture battle;
    const auto framesToRecharge = [&] {
        battle.tapWall(300);
        int frames = 0;
        for (; !battle.game.hud().slots()[0]->isReady(); ++frames)
            battle.frames();
        return frames;
    };
    battle.field.blessings.bless(Blessing::Armoury);
    // Two seconds of the blessing are left. The first recharge takes 100 frames, about 1.7
    // seconds, and the further half second passes the twentieth, so the next recharge takes the
    // full 300 frames.
    battle.seconds(18);
    EXPECT_NEAR(framesToRecharge(), 100, 1);
    battle.seconds(0.5);
    EXPECT_NEAR(framesToRecharge(), 300, 1);
}

TEST(BlessingsTest, BlessedFlagsAreMendedAndCanBeNeitherShotNorStolen) {
    BattleFixture battle;
    shootFirstFlag(battle, 1);
    battle.field.blessings.bless(Blessing::Flags);
    shootFirstFlag(battle, 2);
    battle.spawn("normal")->succeeded();
    // The blessing has run out by the end of this wait. Had it not mended the flag, the last weak
    // arrow would be the second to count and would bring the flag down.
    battle.seconds(20);
    shootFirstFlag(battle, 1);
    EXPECT_EQ(battle.field.flags.countLost(), 0);
    EXPECT_TRUE(battle.field.horde.list().empty());
}

TEST(BlessingsTest, BlessedDefendersComeBackFromRuinAndRechargeThreeTimesAsFast) {
    // The defenders start in ruins here, so the first tap shoots nothing. Each kind returns only
    // with its own blessing.
    BattleFixture battle({.elements = R"(<extras crossbows="1" archers="1" arrowsdisabled="y"/>)"});
    const Crossbow& crossbow = *battle.field.defenders.crossbows()[0];
    const Archer& archer = *battle.field.defenders.archers()[0];
    battle.tap(crossbow);
    EXPECT_EQ(battle.logged("use#arrow"), 0);

    battle.field.blessings.bless(Blessing::Crossbows);
    EXPECT_TRUE(archer.destroyed());
    for (int shot = 0; shot < 2; ++shot) {
        battle.tap(crossbow);
        battle.seconds(7);
    }
    EXPECT_EQ(battle.logged("use#arrow"), 2);

    battle.field.blessings.bless(Blessing::Archers);
    shootAt(battle, archer.bounds().centre() - Point{25, 0}, 2);
    EXPECT_FALSE(archer.destroyed());
}

} // namespace
