/*
 * Checks what the four minigames share: the level that has none, the medal and coins at the end,
 * the instructions, and pausing. `host` sets a level whose game has the given id and shows the
 * MiniGame section, which starts that game; the harness then sends touches and counts exits. Two
 * tests run the same steps over a table of games, whose rows carry what differs.
 */
#include "minigames/MiniGame.h"

#include "battle/Game.h"
#include "battle/field/Battlefield.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "minigames/EndScreen.h"
#include "minigames/Instructions.h"
#include "minigames/PauseScreen.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TavernPlayer.h"
#include "widgets/Box.h"

#include <gtest/gtest.h>

namespace {

MiniGame* host(Harness& game, std::string_view id) {
    // Counting down leaves the lowest matching level set; if none matches, the level stays as it
    // was.
    for (int level = Global::getNoOfLevels(1); level > 0; --level)
        if (Global::getMiniGame(1, level) == id)
            Settings::setLevelID(level);
    return game.show<MiniGame>();
}

} // namespace

TEST(MiniGameTest, LevelWithoutAGameIsPassedAtOnceAndNothingIsSaved) {
    Harness game;
    const MiniGame* section = game.show<MiniGame>();
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(section->nextAction(), "");
    EXPECT_TRUE(game.platform.traced("Minigame not needed!"));
    EXPECT_FALSE(Settings::doesLocalSaveExist());
}

TEST(MiniGameTest, EachGameEarnsItsMedalAndFillsTheNextBattlesPurse) {
    // More than the largest limit in the table, so earlier coins that were kept would break the
    // upper bound below.
    constexpr int EARLIER_COINS = 999;
    const struct {
        std::string_view id;
        bool (*play)(Harness&);
        std::string medal;
        // The limits are the best possible play: five blackjack rounds at 20, five throws at 6,
        // five rocks at 7, and 45 for golf under par.
        int mostCoins;
        int width;
    } games[] = {
        {"blackjack", playBlackjack, "CA1_MINIGAMEBLACKJACK", 100, 512},
        {"dice", playDice, "CA1_MINIGAMEDICE", 30, 854},
        {"pachinko", playPachinko, "CA1_MINIGAMEPACHINKO", 35, 512},
        {"minigolf", playMinigolf, "CA1_MINIGAMEMINIGOLF", 45, 683},
    };
    for (const auto& [id, play, medal, mostCoins, width] : games) {
        SCOPED_TRACE(id);
        Harness game({.width = width});
        Settings::setPreCoins(EARLIER_COINS);
        const MiniGame* section = host(game, id);
        ASSERT_TRUE(play(game));
        EXPECT_EQ(game.exits(), 1);
        EXPECT_EQ(section->nextAction(), Global::NEXTACTION_CONTINUE);
        EXPECT_TRUE(Medals::hasMedalBeenAwarded(medal));
        EXPECT_EQ(game.platform.sound.timesPlayed(Audio::MUSIC_TAVERNGAMES), 1);

        const int won = Settings::preCoins();
        EXPECT_GT(won, 0);
        EXPECT_LE(won, mostCoins);
        // Reading the saved game back shows that the winnings and the next section were stored and
        // not just held in memory.
        Settings::init();
        Settings::loadLocalGame();
        EXPECT_EQ(Settings::loadPoint(), Global::SECTION_PRECUTSCENE);
        EXPECT_EQ(game.show<Game>(Global::MODE_CAMPAIGN)->field().payout.purse(), won);
    }
}

TEST(MiniGameTest, InstructionsFitTheirTextAndHoldUpPlayUntilClosed) {
    Harness game({.width = 512});
    host(game, "dice");
    game.seconds(0.8);
    // Both presses fall while the instructions are open, and neither may reach the game beneath.
    game.press("buttonicon-dice");
    game.press("buttonicon-pause");
    game.seconds(1);
    EXPECT_FALSE(game.shows("dice-anim") || game.shows("-small") || game.find<PauseScreen>());
    EXPECT_EQ(game.platform.sound.music, "");

    const Rect box = game.find<Box>()->stageBounds();
    const Rect text = game.find("You join the king's men")->stageBounds();
    // Uniting the box with the text leaves it unchanged only if the text lies inside it.
    EXPECT_EQ(box.united(text), box);
    EXPECT_NEAR(box.centre().y, 192, 10);

    game.press("button-x");
    game.frames(2);
    // This press comes while the box is closing and must not close it again, hence the single
    // slide-out sound.
    game.press("button-x");
    game.seconds(0.2);
    EXPECT_FALSE(game.find<Instructions>());
    EXPECT_EQ(game.platform.sound.music, Audio::MUSIC_TAVERNGAMES);
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_SLIDEOUT), 1);
}

TEST(MiniGameTest, PauseFreezesWhatIsMovingUntilItsScreenHasGone) {
    const struct {
        std::string_view id;
        std::string_view mover;
        void (*start)(Harness&);
    } games[] = {
        {"dice", "dice-anim", [](Harness& game) { closeInstructions(game), game.press("buttonicon-dice"); }},
        {"pachinko", "pachinko-rock",
         [](Harness& game) {
             game.tap(Point{300, 40});
         }},
        {"minigolf", "minigolf-ball",
         [](Harness& game) {
             game.drag(game.find("minigolf-ball")->stageBounds().centre(), {680, 311});
         }},
    };
    for (const auto& [id, mover, start] : games) {
        SCOPED_TRACE(id);
        Harness game;
        host(game, id);
        start(game);
        game.frames(2);
        game.press("buttonicon-pause");
        // A second press must not open a second pause screen.
        game.press("buttonicon-pause");
        const DisplayObject* moving = game.find(mover);
        ASSERT_TRUE(moving);
        const Point frozenAt = moving->position();

        game.seconds(1);
        ASSERT_EQ(game.all<PauseScreen>().size(), 1U);
        EXPECT_EQ(game.find<PauseScreen>()->y(), 0);
        game.press("button-x");
        ASSERT_TRUE(game.runUntil([&] { return !game.find<PauseScreen>(); }, 0.3));
        // The mover stays put up to the frame in which the screen goes, and moves on in the next.
        EXPECT_EQ(moving->position(), frozenAt);
        game.frames();
        EXPECT_NE(moving->position(), frozenAt);
    }
}
