/*
 * Plays the stage coach journey through a simulated screen and checks how it ends: medals, next
 * action, load point, sounds and what stays on stage. The parameterised tests enter through
 * MiniGame with only a level set, while the others show MiniGame_Travelling or TravellingEndScreen
 * directly, which lets them pick the difficulty or the result. A journey stands under its
 * instructions until beginJourney has run, so that call comes before anything that waits for
 * enemies or uses a weapon. After that a test either lets helpers play or waits for one exact
 * moment and acts on it.
 */
#include "data/RunState.h"
#include "minigames/MiniGame.h"
#include "minigames/travelling/CoachArcher.h"
#include "minigames/travelling/CoachArrow.h"
#include "minigames/travelling/Horse.h"
#include "minigames/travelling/MiniGame_Travelling.h"
#include "minigames/travelling/StageCoach.h"
#include "minigames/travelling/TravelStatus.h"
#include "minigames/travelling/TravellingEndScreen.h"
#include "minigames/travelling/TravellingEnemy.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "services/SoundNames.h"
#include "support/Harness.h"
#include "support/PlayJourney.h"
#include "widgets/Particle.h"

#include <gtest/gtest.h>

namespace {

// One campaign journey: the level it comes before, a stage width to play it at, the lamps its
// coach carries and the medal for losing none of them. The three rows use three widths, so the
// layout varies along with the difficulty.
struct Leg {
    int level;
    int width;
    int lamps;
    const char* medal;
};

// Stores the level before showing MiniGame, because show gets no argument that says which journey
// is wanted. The section pointer is set once here and does not follow a later show, so only tests
// that stay with the first mini-game may use it.
class EachJourney : public testing::TestWithParam<Leg> {
protected:
    EachJourney() : game({.width = GetParam().width}) {
        Settings::setLevelID(GetParam().level);
        section = game.show<MiniGame>();
    }

    Harness game;
    MiniGame* section;
};

// The last argument turns a row into a readable test name, such as BeforeLevel26. GoogleTest
// demands unique names made of letters, digits and underscores, so two rows may not share a level.
INSTANTIATE_TEST_SUITE_P(Campaign, EachJourney,
                         testing::Values(Leg{26, 512, 2, "CA1_TRAVELLING1"}, Leg{51, 683, 3, "CA1_TRAVELLING2"},
                                         Leg{76, 854, 3, "CA1_TRAVELLING3"}),
                         [](const auto& leg) { return "BeforeLevel" + std::to_string(leg.param.level); });

// Clears the stage first, so that a later search for a text or icon can only find the new screen.
// The screen is put at y 0 at once and no frames are run, so callers can check and press it
// straight away.
TravellingEndScreen* showEndScreen(Harness& game, bool passed, int lampsBlown) {
    game.stage().removeChildren();
    auto* screen = game.show<TravellingEndScreen>(passed, 1, lampsBlown);
    screen->setY(0);
    return screen;
}

} // namespace

TEST_P(EachJourney, CanBePassedWithEveryLampLitForItsMedal) {
    // An arbitrary amount that the last check expects back unchanged, so a journey must not touch
    // the stored coins.
    Settings::setPreCoins(7);
    ASSERT_TRUE(playJourney(game));
    ASSERT_TRUE(game.runUntil([&] { return game.exits() == 1; }, 2));

    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_LAMPBUST), 0);
    EXPECT_TRUE(Medals::hasMedalBeenAwarded(GetParam().medal));
    EXPECT_EQ(section->nextAction(), Global::NEXTACTION_CONTINUE);
    EXPECT_EQ(Settings::loadPoint(), Global::SECTION_PRECUTSCENE);
    EXPECT_EQ(Settings::preCoins(), 7);
}

// On the last road, such a player is wrecked about one time in eight.
TEST_P(EachJourney, IsPassedWithAnOrdinaryPersonsHandsBeforeTheSkipIsOffered) {
    // Three attempts match the third failure, from which the end screen offers a skip. At one
    // wreck in eight, three independent attempts would all fail about once in 512 runs. A pass
    // leaves the test through the return, so reaching the end of the loop means failure.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(beginJourney(game));
        ASSERT_TRUE(guardCoach(game, Skill::ordinary()));
        if (game.shows("Well done"))
            return;
        // Takes the lost journey and its end screen away, so the next look for "Well done" sees
        // only the new attempt.
        game.stage().removeChildren();
        game.show<MiniGame>();
    }
    FAIL() << "Wrecked three times";
}

// With nobody defending it the coach is wrecked, its weapons vanish with it, and each lamp bursts
// exactly once. Restart then leaves the section without a question, unlike after a pass, and the
// load point must not move on to the next cutscene.
TEST_P(EachJourney, IsFailedByDoingNothing) {
    ASSERT_TRUE(beginJourney(game));
    ASSERT_TRUE(game.runUntil([&] { return !game.find<StageCoach>(); }));
    EXPECT_FALSE(game.find<CoachWeapon>());
    // Noted before the pause button is pressed. The horse must still run more than 200 further,
    // which shows that a pause cannot halt the scene once the coach is gone.
    const double horseX = game.find<Horse>()->x();
    game.press("buttonicon-pause");
    game.seconds(4);

    EXPECT_GT(game.find<Horse>()->x(), horseX + 200);
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_LAMPBUST), GetParam().lamps);
    EXPECT_FALSE(Medals::hasMedalBeenAwarded(GetParam().medal));
    game.press("buttonicon-restart");
    ASSERT_TRUE(game.runUntil([&] { return game.exits() == 1; }, 2));
    EXPECT_EQ(section->nextAction(), Global::NEXTACTION_RESTART);
    EXPECT_NE(Settings::loadPoint(), Global::SECTION_PRECUTSCENE);
}

// The difficulty arrives as text. A value of 2.5 gives two weapons, so a fraction does not earn
// the next one, and 4 still gives three, so the number stops growing there. The narrow stage also
// puts the destination names to the test for overflow.
TEST(Journey, TheDifficultyChoosesTheWeaponsAndTheDestination) {
    const struct {
        const char* vars;
        std::size_t weapons;
        const char* destination;
    } cases[] = {{"", 1, "Thorncombe"}, {"2.5", 2, "Torwood"}, {"3", 3, "Holbrooke"}, {"4", 3, "Thorncombe"}};
    Harness game({.width = 512});
    for (const auto& row : cases) {
        game.stage().removeChildren();
        game.show<MiniGame_Travelling>(row.vars);
        game.seconds(1);
        EXPECT_EQ(game.all<CoachWeapon>().size(), row.weapons) << row.vars;
        EXPECT_TRUE(game.shows(row.destination)) << row.vars;
        // Comparing with an empty list, and not just asking whether it is empty, makes a failure
        // print the texts that overflow.
        EXPECT_EQ(game.overflowingTexts(), std::vector<std::string>{});
    }
}

TEST(Journey, StandsStillUnderTheInstructionsAndDuringAPause) {
    Harness game;
    game.show<MiniGame_Travelling>("1");
    // Ample time for an enemy to come if the journey were already running behind the instructions.
    game.seconds(10);
    EXPECT_FALSE(game.find<TravellingEnemy>());
    EXPECT_EQ(game.platform.sound.music, "");
    ASSERT_TRUE(beginJourney(game));
    EXPECT_EQ(game.platform.sound.music, Audio::MUSIC_STAGECOACHSABOTAGE);

    ASSERT_TRUE(game.runUntil([&] { return game.find<TravellingEnemy>(); }, 4.6));
    // Reads an enemy and the progress marker together, so a single comparison shows that both the
    // road and the journey stand still.
    const auto places = [&] { return std::pair(game.find<TravellingEnemy>()->x(), game.find("travelmarker")->x()); };
    const auto before = places();
    // The enemy is caught on its starting place, left of the stage, before its first step. Any
    // movement during the pause would therefore show.
    EXPECT_EQ(before.first, -50);
    game.press("buttonicon-pause");
    game.seconds(1);
    EXPECT_EQ(places(), before);

    // Closes the pause panel. The enemy must move again and a weapon must work, so the pause
    // leaves nothing switched off.
    game.press("buttons/button-x");
    game.seconds(1);
    EXPECT_GT(places().first, before.first);
    game.press("DROP");
    EXPECT_TRUE(game.shows("travelling-rock"));
}

TEST(Journey, StaysFailedWhenTheMeterFillsJustAfterTheWreck) {
    Harness game;
    game.show<MiniGame_Travelling>("1");
    ASSERT_TRUE(beginJourney(game));
    ASSERT_TRUE(game.runUntil([&] { return !game.find<StageCoach>(); }));
    // Drives the meter alone, without running game frames, so that it moves on after the wreck
    // while everything else waits. The result must still be the failure that came first.
    for (int frame = 0; frame < 2700; ++frame)
        game.find<TravelStatus>()->main();
    game.seconds(4);
    EXPECT_TRUE(game.shows("The goblins prevented you"));
}

TEST(Journey, AGoblinInFrontOfAButtonDoesNotShieldIt) {
    Harness game;
    game.show<MiniGame_Travelling>("1");
    ASSERT_TRUE(beginJourney(game));
    const Rect button = game.find<CoachWeapon>()->stageBounds();
    Rect covered;
    // Waits until an enemy overlaps the button by more than 10, so the centre of the overlap lies
    // at least 5 inside both sides and the tap surely hits the two of them. The button's bounds
    // are read once, as it stays in place.
    ASSERT_TRUE(game.runUntil([&] {
        if (const auto enemies = game.all<TravellingEnemy>(); !enemies.empty())
            covered = button.intersected(enemies.front()->stageBounds());
        return covered.width > 10;
    }));
    game.tap(covered.centre());
    EXPECT_TRUE(game.shows("travelling-rock"));
}

TEST(Journey, TheBloodOfARiderWhoIsHitOutOfSightFliesIntoView) {
    Harness game({.width = 512});
    game.show<MiniGame_Travelling>("2");
    ASSERT_TRUE(beginJourney(game));
    // At x 525 the rider is still beyond the right edge of the 512 wide stage. The exact
    // comparison relies on the rider landing on that very value; steps of one half, as measured in
    // the widgets test, are held exactly by a double.
    ASSERT_TRUE(
        game.runUntil([&] { return game.find<TravellingEnemy>() && game.find<TravellingEnemy>()->x() == 525; }));
    game.press("FIRE");
    ASSERT_TRUE(game.runUntil([&] { return game.shows("emptyrider"); }, 1));
    game.frames(3);
    EXPECT_GE(game.all<Particle>().size(), 14U);
}

TEST(Journey, LeavesNothingLyingAboutAfterHitsAndMisses) {
    Harness game({.width = 512});
    game.show<MiniGame_Travelling>("3");
    ASSERT_TRUE(beginJourney(game));
    const auto riderInSight = [&] {
        // The rider must be inside the 512 wide stage before the shot, so that the hit, the blood
        // and the riderless horse can all be seen.
        return std::ranges::any_of(game.all<TravellingEnemy>(), [](const TravellingEnemy* enemy) {
            return enemy->enemyType() == Global::TRAVELLINGENEMYTYPE_RIDER && enemy->x() < 500;
        });
    };
    ASSERT_TRUE(game.runUntil(riderInSight));

    game.press("FIRE");
    game.press("DROP");
    const Point archer = game.find<CoachArcher>()->stageBounds().centre();
    // The archer shoots away from the pull, so dragging up by 60 sends the arrow down into the
    // ground. That is the miss whose sound is counted below.
    game.drag(archer, archer + Point{0, -60});
    game.frames(3);
    EXPECT_TRUE(game.shows("emptyrider"));
    EXPECT_TRUE(game.shows("particle-blood"));
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_ARROW_HITROCK), 1);

    // Waits for everything the three weapons left behind to go: blood, arrow, rock and riderless
    // horse. One object that stays on stage would make this time out.
    EXPECT_TRUE(game.runUntil(
        [&] {
            return !game.find<Particle>() && !game.find<CoachArrow>() && !game.shows("travelling-rock") &&
                   !game.shows("emptyrider");
        },
        3));
}

TEST(TravellingEndScreen, OffersASkipFromTheThirdFailureWhichStartsTheCountAgain) {
    Harness game;
    for (const char* note : {"Note: You've failed once", "Note You've failed twice"}) {
        showEndScreen(game, false, 2);
        EXPECT_TRUE(game.shows(note));
        EXPECT_FALSE(game.shows("buttonicon-skip"));
    }
    // A pass between failures neither adds to the count nor clears it, so the next failure is the
    // third and brings the skip. Only using the skip sets the count back to zero.
    showEndScreen(game, true, 1);
    EXPECT_EQ(Global::travellingFails(), 2);

    const TravellingEndScreen* screen = showEndScreen(game, false, 2);
    EXPECT_TRUE(game.shows("You've failed 3 times"));
    EXPECT_TRUE(game.shows("achievement"));
    game.press("buttonicon-skip");
    EXPECT_EQ(screen->nextAction(), Global::NEXTACTION_CONTINUE);
    EXPECT_EQ(Global::travellingFails(), 0);
}

TEST(TravellingEndScreen, HintsAtTheMedalUntilItIsWonAndAsksBeforeThrowingAPassAway) {
    Harness game;
    showEndScreen(game, true, 1);
    EXPECT_TRUE(game.shows("achievement"));
    EXPECT_FALSE(Medals::hasMedalBeenAwarded("CA1_TRAVELLING1"));
    // Passing with no lamp blown wins the medal. It shows on the next screen, where the same
    // result as the first, one lamp lost, no longer brings the hint.
    showEndScreen(game, true, 0);
    const TravellingEndScreen* screen = showEndScreen(game, true, 1);
    EXPECT_FALSE(game.shows("achievement"));

    // After a pass, restart asks first. The cross leaves the next action unset and the screen
    // usable, so restart can be pressed again and confirmed.
    game.press("buttonicon-restart");
    game.press("buttonicon-cross");
    EXPECT_EQ(screen->nextAction(), "");
    game.press("buttonicon-restart");
    game.press("buttonicon-yes");
    EXPECT_EQ(screen->nextAction(), Global::NEXTACTION_RESTART);
}
