/*
 * Plays whole battles through the fixture and checks the rules that tie them together: winning and
 * losing, pausing, leaving, paying for rocks, aiming, and repeatability. A test sets up a level,
 * sends touches or places goblins itself, then runs frames until a condition holds. The end of a
 * battle comes in stages that the tests follow in order: first the game is over, then the results
 * menu opens, and the exit with its next action comes after a button is pressed.
 */
#include "battle/PlayerInput.h"
#include "battle/elements/Flag.h"
#include "battle/enemies/Enemy.h"
#include "battle/hud/AimImage.h"
#include "battle/hud/WeaponSlot.h"
#include "data/Global.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "support/BattleFixture.h"
#include "widgets/Debris.h"
#include "widgets/PixelButton.h"

#include <gtest/gtest.h>

namespace {

const std::string ONE_GOBLIN = R"(<action type="enemy" name="normal"/>)";
const std::string TWO_SLOTS =
    R"(<weaponslots><slot id="1" weapons="standard"/><slot id="2" weapons="heavy"/></weaponslots>)";

// Counts the frames until the results menu opens. It gives up at 1000, so a battle that never ends
// fails a check and does not hang the run.
int framesUntilResults(BattleFixture& battle) {
    int frames = 0;
    for (; !battle.game.overlays().gameOverMenu() && frames < 1000; ++frames)
        battle.frames();
    return frames;
}

// The wait gives a menu that has just opened time to come to rest before its button is pressed.
void pressWhenStill(BattleFixture& battle, std::string_view button) {
    battle.seconds(0.6);
    battle.press(button);
}

TEST(GameTest, ADroppedRockKillsAClimberWhoseCoinsAreCollectedAndTheLevelIsWon) {
    BattleFixture battle({.actions = ONE_GOBLIN});
    battle.frames(2);
    const Handle<Enemy> goblin = battle.field.horde.list()[0].graphic;
    ASSERT_TRUE(battle.runUntil([&] { return goblin->isClimbing(); }));
    battle.tapWall(goblin->centerPosX());
    ASSERT_TRUE(battle.runUntil([&] { return goblin->isDead(); }, 2));
    EXPECT_EQ(battle.field.score, 100);
    EXPECT_EQ(battle.spilledCoins(), 8);

    battle.collectAll();
    EXPECT_TRUE(battle.game.gameOver());
    EXPECT_EQ(battle.field.payout.purse(), 8);
    framesUntilResults(battle);
    EXPECT_EQ(battle.platform.sound.music, Audio::MUSIC_PASSLEVEL);
    EXPECT_FALSE(battle.game.controlsOn());

    battle.seconds(5);
    battle.press("buttonicon-continue");
    // Taken just before the exit, so that the later comparison shows that leaving the battle
    // writes the medals again, whatever was written earlier.
    const int medalWrites = battle.platform.storage.writes[std::string(Medals::SAVE_FILE)];
    ASSERT_TRUE(battle.runUntil([&] { return battle.exits() == 1; }, 2));
    EXPECT_EQ(battle.game.nextAction(), Global::NEXTACTION_CONTINUE);
    EXPECT_GT(battle.platform.storage.writes[std::string(Medals::SAVE_FILE)], medalWrites);
}

TEST(GameTest, TheLastFlagLosesTheLevelAndTheResultsFollowTwoSecondsLater) {
    BattleFixture battle({.attributes = R"(flags="1")"});
    battle.spawn("runner");
    ASSERT_TRUE(battle.runUntil([&] { return battle.game.gameOver(); }));
    EXPECT_FALSE(battle.game.controlsOn());
    EXPECT_TRUE(battle.field.horde.list().empty());
    // Two seconds are 120 frames, and the count comes to one less.
    EXPECT_EQ(framesUntilResults(battle), 119);
    EXPECT_EQ(battle.platform.sound.music, Audio::MUSIC_FAILLEVEL);
    EXPECT_FALSE(battle.game.paused());
}

TEST(GameTest, AfterAWinNoFlagIsStolenButTheLastCanStillBeShotDown) {
    // An empty script has nothing left to wait for, so the level is passed after one frame with
    // its only flag still standing.
    BattleFixture battle({.actions = "", .attributes = R"(flags="1")"});
    battle.frames();
    ASSERT_TRUE(battle.game.levelPassed());
    battle.spawn("normal")->succeeded();
    battle.frames();
    ASSERT_EQ(battle.field.flags.countLost(), 0);

    // The arrow has to strike before the results open. The level already counts as passed, yet
    // losing the last flag in that interval still turns the outcome into a failure.
    const Point flag = battle.field.flags.list()[0]->position() + Point{4, 20};
    battle.field.missiles.launchArrowAtPoint(flag - Point{100, 0}, flag, 2, Global::ARROWSOURCE_ENEMY);
    framesUntilResults(battle);
    EXPECT_EQ(battle.platform.sound.music, Audio::MUSIC_FAILLEVEL);
}

TEST(GameTest, GoblinsWhoReachTheTopTogetherTakeAFlagEach) {
    BattleFixture battle;
    // No frame runs between these calls, so all five goblins claim a flag within the same frame.
    // Five losses show that no two of them took the same one.
    for (int i = 0; i < 5; ++i)
        battle.field.horde.add("normal", "left")->succeeded();
    battle.frames();
    EXPECT_EQ(battle.field.flags.countLost(), 5);
}

TEST(GameTest, AGoblinThatTheBattleDoesNotListCanNeitherLeaveNorLand) {
    BattleFixture battle;
    const Handle<Enemy> listed = battle.spawn("paratrooper");
    // Added straight to the layer and not through the horde, so the horde does not list it. Its
    // reports of leaving and landing must then change nothing: it stays alive, keeps its
    // parachute, and the listed goblin is unaffected.
    auto* stray = battle.field.scene.mainLayer.add<Enemy>("paratrooper", Global::SIDE_L, 99, true);
    const int parts = stray->numChildren();
    stray->targetWalkedOffScreen();
    stray->paratrooperLanded();
    battle.frames();
    EXPECT_TRUE(stray->isAlive());
    EXPECT_EQ(stray->numChildren(), parts) << "the parachute is still up";
    EXPECT_EQ(battle.field.horde.list().size(), 1);
    EXPECT_TRUE(listed);
}

TEST(GameTest, ABossWinsTheLevelOnlyOnceItsCorpseIsGoneAndItsEscortStopsComing) {
    BattleFixture battle({.actions = R"(<action type="repeat" types="normal" predelay="20"/>)"});
    const Handle<Enemy> boss = battle.spawnStanding("boss-goliath", 300);
    battle.shoot(*boss, 15);
    ASSERT_TRUE(boss->isDead());
    battle.seconds(3);
    EXPECT_FALSE(battle.game.gameOver());
    ASSERT_TRUE(battle.runUntil([&] { return !boss; }, 10));
    EXPECT_TRUE(battle.game.levelPassed());
    // The escort comes at intervals of 20 seconds. At least 23 have passed since the boss died, so
    // another goblin would be here if the script were still running.
    battle.seconds(20);
    EXPECT_TRUE(battle.field.horde.list().empty());
}

TEST(GameTest, APauseStopsTheWorldButCoinsInTheAirStillArrive) {
    BattleFixture battle;
    const Handle<Enemy> goblin = battle.spawn("normal");
    const Handle<Rock> rock = battle.drop("standard", {300, 150});
    battle.field.blessings.bless(Blessing::Money);
    battle.field.payout.triggerCoins({300, 300}, 10);
    battle.tap(battle.game.hud().pauseButton());

    const auto world = [&] { return std::tuple{goblin->x(), rock->y(), battle.game.secondsElapsed()}; };
    const auto before = world();
    // Longer than a blessing's twenty seconds, so the blessing can only remain active if its clock
    // stops as well. The ten coins still arrive, and the money blessing makes them 15.
    battle.seconds(25);
    EXPECT_EQ(world(), before);
    EXPECT_EQ(battle.field.payout.purse(), 15);
    EXPECT_TRUE(battle.field.blessings.isActive(Blessing::Money));
    EXPECT_EQ(battle.game.nextAction(), "NULL");

    battle.press("button-x");
    battle.seconds(0.5);
    EXPECT_NE(world(), before);
    EXPECT_TRUE(battle.game.controlsOn());
    EXPECT_EQ(battle.game.nextAction(), "");
}

TEST(GameTest, ThePauseMenuLeavesTheBattleWithThePlayersChoice) {
    BattleFixture battle;
    battle.tap(battle.game.hud().pauseButton());
    pressWhenStill(battle, "buttonicon-menu");
    pressWhenStill(battle, "buttonicon-yes");
    battle.seconds(2);
    EXPECT_EQ(battle.exits(), 1);
    EXPECT_EQ(battle.game.nextAction(), Global::NEXTACTION_QUIT);
}

TEST(GameTest, OnlyTheCampaignTakesTheMinigameWinningsAndShowsLockedSlots) {
    for (const bool campaign : {true, false}) {
        BattleFixture battle({.elements = TWO_SLOTS, .mode = campaign ? "MODE_CAMPAIGN" : "MODE_HOLDICH", .coins = 70});
        // The campaign moves the 70 coins into the purse and clears the stored amount, while the
        // other mode leaves them stored. Locked slots lengthen the campaign's row, so its first
        // slot sits 140 pixels further left.
        EXPECT_EQ(battle.field.payout.purse(), campaign ? 70 : 0);
        EXPECT_EQ(Settings::preCoins(), campaign ? 0 : 70);
        EXPECT_EQ(battle.shows("slotweapon-locked"), campaign);
        EXPECT_EQ(battle.game.hud().slots()[0]->x(), campaign ? 161 : 301);
    }
}

TEST(GameTest, ADropNeedsAChosenSlotThatIsChargedAndPaidFor) {
    // A heavy rock costs 40, so 79 coins pay for one and leave 39, one short of a second. The ten
    // seconds before the next attempt let the slot recharge, so that only the price can refuse it.
    BattleFixture battle({.elements = TWO_SLOTS, .coins = 79});
    battle.chooseSlot(2);
    battle.tapWall(300);
    ASSERT_EQ(battle.field.rocks.list().size(), 1);
    EXPECT_EQ(battle.field.rocks.list()[0]->rockType(), "heavy");
    EXPECT_EQ(battle.field.payout.purse(), 39);

    battle.seconds(10);
    battle.chooseSlot(2);
    battle.tapWall(300);
    EXPECT_EQ(battle.logged("use#heavy"), 1) << "it is one coin short";
    EXPECT_EQ(battle.heard(Audio::SFX_WEAPONSELECTNOTREADY), 1);

    battle.chooseSlot(1);
    battle.tapWall(300);
    battle.tapWall(300);
    EXPECT_EQ(battle.logged("use#standard"), 1) << "it is recharging";
}

TEST(GameTest, NothingDropsOutsideTheWallsTopOrWhereRocksAreDisabled) {
    for (const bool disabled : {false, true}) {
        BattleFixture battle({.elements = TWO_SLOTS + (disabled ? R"(<extras rocksdisabled="y"/>)" : "")});
        const AimImage& aim = battle.game.input().aimImage();
        battle.touch(TouchPhase::Began, {300, 160});
        EXPECT_EQ(aim.visible(), !disabled);
        battle.touch(TouchPhase::Moved, {300, 250});
        EXPECT_FALSE(aim.visible());
        // Where rocks are disabled the touch ends on the wall's top, where it would otherwise drop
        // one. Where they are allowed it ends below the top, so each case has a single reason to
        // drop nothing.
        battle.touch(TouchPhase::Ended, {300, disabled ? 160.0 : 250.0});
        EXPECT_TRUE(battle.field.rocks.list().empty());
    }
}

TEST(GameTest, AFlickSteersTheFirstBounce) {
    // The finger moves this many pixels in each of two steps. Three pixels give a sideways push of
    // 15, or five for each pixel. At that rate twenty would give 100, but the push stops at 40.
    for (const int step : {-20, 3}) {
        BattleFixture battle;
        battle.drag({340, 160}, {340.0 + 2 * step, 160}, 2);
        const RockActor rock = battle.field.rocks.list()[0];
        battle.runUntil([&] { return rock->floorBounces() == 1; });
        EXPECT_NEAR(rock.body->velocity().x * rock.body->mass(), step < 0 ? -40 : 15, 0.1);
    }
}

TEST(GameTest, WhatPassesOverTheWallsTopNeverTakesTheTouch) {
    BattleFixture battle;
    const Point at{300, 175};
    const Handle<Enemy> goblin = battle.spawn("normal");
    // Lays the goblin over the touched point. The explosion, message, coins and blood that follow
    // crowd the same place, and the tap must still reach the wall and drop a rock.
    goblin->setPosition(at - Point{10, 10});
    battle.field.effects.addExplosion(at);
    battle.field.banners.addInGameMessage("A long message, which lies right across the top of the wall");
    battle.field.payout.triggerCoins(at, 5);
    battle.field.bursts.blood(*goblin);
    battle.tap(at);
    EXPECT_EQ(battle.field.rocks.list().size(), 1);
}

TEST(GameTest, AGroundShakeOpensNoGapAboveTheSky) {
    BattleFixture battle;
    const Colour sky = battle.pixel(60, 0);
    // A gap would show as black, so the check after the shake means something only if the sky
    // itself is not black.
    ASSERT_NE(sky, Global::COL_BLACK);
    battle.field.scene.groundShake(30);
    EXPECT_NE(battle.pixel(60, 10), Global::COL_BLACK);
}

TEST(GameTest, TheSameSeedAndTouchesGiveTheSameBattleWhichLeavesNothingBehind) {
    const auto play = [](std::uint64_t seed) {
        BattleFixture battle(
            {.actions =
                 R"(<action type="mixedwave" types="normal,helmet,crawler,balloon,runner,pogo" predelay="1,3"/>)",
             .seed = seed});
        // Flags are left out because their number can fall during the battle. What remains should
        // be the same before and after.
        const int bodiesOfTheCastle = battle.field.space.bodyCount() - battle.field.flags.list().size();
        while (!battle.game.gameOver()) {
            const EnemyActor climber = battle.field.horde.list().find([](Enemy& enemy) { return enemy.isClimbing(); });
            if (climber.isPresent())
                battle.tapWall(climber->centerPosX());
            // When nobody is climbing, this is the only call in the loop that can move the battle
            // on.
            battle.collectAll();
        }
        const std::tuple result{battle.field.score, battle.field.payout.purse(), battle.game.secondsElapsed()};
        // Gives rocks, corpses and debris time to go before the leftovers are counted. The result
        // has already been taken, so this wait does not affect it.
        battle.seconds(20);
        EXPECT_EQ(battle.field.space.bodyCount() - battle.field.flags.list().size(), bodiesOfTheCastle);
        EXPECT_EQ(battle.field.bursts.debris().numChildren(), 0);
        return result;
    };
    const auto first = play(7);
    // Two battles in which nothing happened would also be equal, so the score must show that
    // something did.
    EXPECT_GT(std::get<0>(first), 0);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

} // namespace
