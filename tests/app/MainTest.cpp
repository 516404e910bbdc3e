/*
 * Plays the game from screen to screen and checks which section follows, what it shows and what
 * has been saved. A Visitor launches the game, presses its buttons and lets time pass. Launching
 * again on the same Visitor closes the running game and opens it anew, which is how the tests tell
 * saved state from state in memory. The fixture is itself a Visitor; other tests make their own,
 * some with level data written for the case.
 */
#include "app/Visitor.h"
#include "battle/field/Battlefield.h"
#include "data/RunState.h"
#include "minigames/Instructions.h"
#include "screens/LevelIcon.h"
#include "services/Log.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "support/TavernPlayer.h"

using namespace Global;

namespace {

struct Sections : testing::Test, Visitor {
    std::string_view pickTheWeapon() {
        press("heavy");
        return goOn();
    }
};

// Three levels, each with a different way in: the first has a cutscene, a letter and the choice of
// weapon, the second a cutscene and a letter, the third a letter alone. Only the first is followed
// by a cutscene and a letter of its own.
TEST_F(Sections, ACampaignRunsFromTheLaunchToTheReport) {
    launch();
    seconds(7);
    EXPECT_EQ(next(), SECTION_LOGO);
    EXPECT_EQ(next(), SECTION_MENU);
    confirm("campaign-small");
    ASSERT_EQ(next(), SECTION_PRECUTSCENE);
    // The traces show that both kinds of section were considered and passed over, which the order
    // of the sections alone cannot.
    EXPECT_TRUE(platform.traced("Chapter select not available") && platform.traced("Minigame not needed!"));
    ASSERT_EQ(goOn(), SECTION_LETTER);
    ASSERT_EQ(goOn(), SECTION_SELECTWEAPON);
    ASSERT_EQ(pickTheWeapon(), SECTION_GAME);

    ASSERT_EQ(goOn(), SECTION_POSTCUTSCENE);
    ASSERT_EQ(goOn(), SECTION_POSTLETTER);
    EXPECT_TRUE(shows("Well done"));
    ASSERT_EQ(goOn(), SECTION_PRECUTSCENE);
    ASSERT_EQ(goOn(), SECTION_LETTER);
    ASSERT_EQ(goOn(), SECTION_GAME);

    ASSERT_EQ(goOn(), SECTION_LETTER);
    EXPECT_TRUE(shows("Last orders"));
    ASSERT_EQ(goOn(), SECTION_GAME);
    ASSERT_EQ(goOn(), SECTION_ENDGAME);
    seconds(20);
    press("button-x");
    EXPECT_EQ(sectionName(), SECTION_MENU);
    EXPECT_FALSE(shows("Continue Campaign"));
    EXPECT_FALSE(platform.traced("NULL NEXT SECTION"));
}

TEST(Continuing, ResumesAtTheLoadPointUnlessTheCampaignIsOver) {
    // The first level was followed by a cutscene, and the second is preceded by another but by no minigame.
    const struct {
        // Three wins finish the campaign, so the last row goes to the end whatever its load point
        // says.
        int levelsWon;
        std::string_view loadPoint, shown;
        bool looksForMinigame;
    } cases[] = {
        {1, SECTION_POSTCUTSCENE, SECTION_POSTCUTSCENE, false},
        {1, SECTION_PRECUTSCENE, SECTION_PRECUTSCENE, false},
        {1, SECTION_MINIGAME, SECTION_PRECUTSCENE, true},
        {1, "null", SECTION_PRECUTSCENE, true},
        {1, "", SECTION_PRECUTSCENE, true},
        {1, SECTION_ENDGAME, SECTION_PRECUTSCENE, true},
        {3, SECTION_PRECUTSCENE, SECTION_ENDGAME, false},
    };
    for (const auto& test : cases) {
        Visitor game;
        game.launchAfterWinning(test.levelsWon, test.loadPoint);
        game.pressIcon("continue-small");
        EXPECT_EQ(game.next(), test.shown) << test.loadPoint;
        // Several rows end in the same cutscene. The trace tells those that first looked for a
        // minigame from the one that resumed there directly.
        EXPECT_EQ(game.platform.traced("Minigame not needed!"), test.looksForMinigame) << test.loadPoint;
    }
}

TEST(Minigames, OneThatAsksToRestartIsPlayedAgainFromItsInstructions) {
    // The minigame belongs to level 1, so a new campaign opens with it.
    Visitor game(R"(<levelData><level id="1"/><miniGame id="travelling" level="1" vars="3"/></levelData>)");
    game.launchToTheMenu();
    game.confirm("campaign-small");
    ASSERT_EQ(game.next(), SECTION_MINIGAME);
    game.seconds(3);
    game.press("button-x");

    // Nobody defends the coach.
    ASSERT_TRUE(game.runUntil([&] { return game.buttonWith("restart"); }, 300));
    game.pressIcon("restart");
    ASSERT_EQ(game.next(), SECTION_MINIGAME);
    // The section's name is the same either way; the instructions prove that the minigame starts
    // from its beginning.
    EXPECT_TRUE(game.runUntil([&] { return game.find<Instructions>(); }, 3));
}

TEST(Minigames, OneThatIsFinishedIsNotPlayedAgainAndItsWinningsStartTheBattle) {
    Visitor game(R"(<levelData>
        <castleType type="castle1" level="1"/><level id="1"/><miniGame id="minigolf" level="2"/>
        <level id="2"><precutscene id="scene"/><intro note="Orders"/><extras rocksdisabled="y"/></level>
        <cutscene id="scene"/>
    </levelData>)");
    game.launchAfterWinning(1);
    game.pressIcon("continue-small");
    ASSERT_EQ(game.next(), SECTION_MINIGAME);
    ASSERT_TRUE(playMinigolf(game));
    ASSERT_EQ(game.sectionName(), SECTION_PRECUTSCENE);

    // The relaunch shows that the finished minigame was saved as such: the same button now leads
    // straight to the cutscene.
    game.launchToTheMenu();
    game.pressIcon("continue-small");
    ASSERT_EQ(game.next(), SECTION_PRECUTSCENE);
    ASSERT_EQ(game.goOn(), SECTION_LETTER);
    ASSERT_EQ(game.goOn(), SECTION_GAME);
    // Read after the relaunch, so the winnings must have been saved and not merely handed from
    // screen to screen.
    EXPECT_EQ(game.battle().field().payout.purse(), 45);
}

TEST_F(Sections, ANewCampaignIsSavedAtOnceAndKeepsGemsAndSkirmishes) {
    // Something to keep and something to clear: the gems must still be 9 afterwards, the coins 0.
    Settings::addGems(9);
    Settings::setPreCoins(50);
    launchAfterWinning(2);
    confirm("campaign-small");
    ASSERT_EQ(next(), SECTION_PRECUTSCENE);

    // Nothing was played in between, so these values were saved when the campaign began.
    launch();
    EXPECT_EQ(Settings::levelID(), 1);
    EXPECT_EQ(Settings::getLastLevelCompleted(1), 0);
    EXPECT_EQ(Settings::preCoins(), 0);
    EXPECT_EQ(Settings::gems(), 9);
    EXPECT_TRUE(Settings::isModeUnlocked(MODE_HOLDICH));
}

TEST_F(Sections, AReplayStaysOneThroughRestartsAndEndsWithContinue) {
    launchAfterWinning(2);
    pressIcon("replay-small");
    ASSERT_EQ(next(), SECTION_SELECTLEVEL);
    tap(*all<LevelIcon>().front());
    pressIcon("yes");
    ASSERT_EQ(next(), SECTION_PRECUTSCENE);
    ASSERT_EQ(goOn(), SECTION_LETTER);
    EXPECT_TRUE(shows("First orders"));
    ASSERT_EQ(goOn(), SECTION_SELECTWEAPON);
    ASSERT_EQ(pickTheWeapon(), SECTION_GAME);

    ASSERT_EQ(leaveBattleBy("restart"), SECTION_GAME);
    EXPECT_TRUE(battle().isReplay());
    EXPECT_EQ(platform.sound.timesPlayed("MUSICNotGivingUp"), 2);
    // This way back passes through the choice of weapon, and the battle after it must still count
    // as a replay.
    ASSERT_EQ(leaveBattleBy("restart-weapon"), SECTION_SELECTWEAPON);
    ASSERT_EQ(pickTheWeapon(), SECTION_GAME);
    EXPECT_TRUE(battle().isReplay());
    ASSERT_EQ(leaveBattleBy("menu"), SECTION_MENU);

    pressIcon("continue-small");
    // With two levels won the campaign goes on at the third, whose letter this is; replaying the
    // first has not moved it.
    ASSERT_EQ(next(), SECTION_LETTER);
    EXPECT_TRUE(shows("Last orders"));
    ASSERT_EQ(goOn(), SECTION_GAME);
    EXPECT_FALSE(battle().isReplay());
}

TEST_F(Sections, SideScreensComeBackToTheMenuInSilence) {
    launchAfterWinning(1);
    // Raised by hand, because the level screen is left without a level being picked. The way back
    // to the menu must clear it.
    setIsReplay(true);
    for (const auto& [entry, screen] : {std::pair{"aa-small", SECTION_TEXTAA}, {"replay-small", SECTION_SELECTLEVEL}}) {
        pressIcon(entry);
        ASSERT_EQ(next(), screen);
        EXPECT_EQ(platform.sound.music, "");
        press("button-x");
        ASSERT_EQ(next(), SECTION_MENU);
    }
    EXPECT_FALSE(isReplay());
    EXPECT_EQ(Settings::levelID(), 2);
}

TEST_F(Sections, ASkirmishLastsUntilTheCampaignIsTakenUpAgain) {
    launchAfterWinning(2);
    pressIcon("skirmish-small");
    seconds(1);
    press("Short Siege");
    pressIcon("yes");
    ASSERT_EQ(next(), SECTION_LETTER);
    EXPECT_TRUE(shows("Hold out"));
    ASSERT_EQ(goOn(), SECTION_GAME);
    ASSERT_EQ(leaveBattleBy("restart"), SECTION_GAME);
    EXPECT_EQ(platform.sound.music, "MUSICTimeToEndThis");
    ASSERT_EQ(leaveBattleBy("menu"), SECTION_MENU);

    pressIcon("continue-small");
    next();
    EXPECT_TRUE(shows("Last orders"));
}

TEST_F(Sections, ProgressOptionsAndMedalsSurviveClosingTheGameInMidBattle) {
    launchToTheMenu();
    pressIcon("gear");
    // The volume and the blood colour changed here are read back after the relaunch.
    pressIcon("minus-small");
    pressIcon("blood-small");
    press("button-x");
    confirm("campaign-small");
    next();
    goOn();
    goOn();
    ASSERT_EQ(pickTheWeapon(), SECTION_GAME);
    // From the first battle: cutscene, letter, the next level's cutscene and letter, then its
    // battle.
    for (int screen = 0; screen < 5; ++screen)
        goOn();
    ASSERT_EQ(sectionName(), SECTION_GAME);
    // Between two frames, so only the closing can write it.
    Log::addEvent(MODE_CAMPAIGN, {Log::KILL, "normal", "heavy", 1});

    // This launch closes the battle under way, which is when the kill has to be written.
    launchToTheMenu();
    EXPECT_EQ(Settings::music(), 4);
    EXPECT_DOUBLE_EQ(platform.sound.musicVolume, 0.4);
    EXPECT_TRUE(Settings::bloodRed());
    EXPECT_TRUE(Settings::isModeUnlocked(MODE_HOLDICH));
    EXPECT_TRUE(Medals::hasMedalBeenAwarded("CA1_END1"));
    EXPECT_EQ(Log::readMedalValueFromDB("um#kill"), 1);
    pressIcon("continue-small");
    // The second battle was never won, so its level begins again from the cutscene.
    ASSERT_EQ(next(), SECTION_PRECUTSCENE);
    goOn();
    EXPECT_TRUE(shows("Second orders"));
}

} // namespace
