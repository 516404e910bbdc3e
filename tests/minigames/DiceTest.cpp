/*
 * Checks the dice rules on fixed throws, the rolling of dice in a tray, and a game of five throws.
 * The tray is updated by hand, frame by frame, until its dice rest. The whole game is played
 * through touches, and the winnings of its results screens are added up and compared with the
 * coins set at the end.
 */
#include "minigames/dice/Dice.h"

#include "minigames/PauseScreen.h"
#include "minigames/dice/DiceResultsScreen.h"
#include "minigames/dice/DiceTray.h"
#include "minigames/dice/MiniGame_Dice.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TavernPlayer.h"

#include <gtest/gtest.h>

TEST(DiceTest, BestCombinationIsPaidAndNamed) {
    // The best paid combination counts: in 6, 3, 3 the hearts' 3 beat the single star's 2. Where
    // both pay 2, as in 1, 1, 6, the pair is named.
    const std::tuple<DiceRules::Throw, int, std::string> throws[] = {
        {{1, 2, 3}, 0, "Sorry. You didn't win anything"},
        {{6, 2, 3}, 2, "You rolled a star and got 2 gold!"},
        {{1, 1, 6}, 2, "You rolled two leaves and got 2 gold!"},
        {{6, 3, 3}, 3, "You rolled two hearts and got 3 gold!"},
        {{5, 2, 5}, 4, "You rolled two chalices and got 4 gold!"},
        {{6, 6, 1}, 5, "You rolled two stars and got 5 gold!"},
        {{2, 2, 2}, 3, "You rolled three flowers and got 3 gold!"},
        {{4, 4, 4}, 4, "You rolled three shields and got 4 gold!"},
        {{6, 6, 6}, 6, "You rolled three stars and got 6 gold!"},
    };
    for (const auto& [faces, coins, text] : throws) {
        EXPECT_EQ(DiceRules::multiplier(faces), coins) << text;
        EXPECT_EQ(DiceRules::announce(faces, coins, 0, 1), text + "\nYou have 1 throws remaining");
    }
    // Winnings of 5 on top of the earlier 3 make 8, and with no throws left the total replaces the
    // count of throws.
    EXPECT_EQ(DiceRules::announce({6, 6, 2}, 5, 3, 0), "You rolled two stars and got 5 gold!\nYou've won a total of 8 "
                                                       "coins\nYou can spend these on the next level");
}

TEST(DiceTest, DiceStayInTheTrayAndComeToRestOnTheirFaces) {
    Harness game({.width = 512});
    const Rect floor{76, 62, 360, 260};
    auto* tray = game.show<DiceTray>();
    // About one throw in 500 drives two dice into a corner together.
    for (int attempt = 0; attempt < 600; ++attempt) {
        tray->throwDice({1, 4, 6});
        const std::vector<Dice*> dice = game.all<Dice>();
        for (int frame = 0; !tray->diceAreAtRest(); ++frame) {
            ASSERT_LT(frame, 240) << attempt;
            tray->update();
            for (const Dice* die : dice)
                ASSERT_TRUE(floor.contains(die->position())) << attempt;
        }
        // The second die was asked for a 4, which is the shield.
        ASSERT_EQ(dice[1]->texture().name, "minigames/dice-shield-small");
        tray->removeAllDice();
        game.frames();
    }
}

TEST(DiceTest, FiveThrowsAreAddedUpAndNothingInterruptsThem) {
    Harness game;
    game.show<MiniGame_Dice>();
    ASSERT_TRUE(closeInstructions(game));
    int total = 0;
    for (int remaining = 4; remaining >= 0; --remaining) {
        const Point button = game.find("buttonicon-dice")->stageBounds().centre();
        game.touch(TouchPhase::Began, button, 1);
        // Tapped while finger 1 holds the same button, which must still give one throw of three
        // dice.
        game.tap(button);
        game.touch(TouchPhase::Ended, button, 1);
        EXPECT_EQ(game.all<Dice>().size(), 3U);

        ASSERT_TRUE(game.runUntil([&] { return game.find<DiceResultsScreen>(); }, 5));
        // The pause button must do nothing while the results are showing.
        game.press("buttonicon-pause");
        EXPECT_FALSE(game.find<PauseScreen>());
        EXPECT_TRUE(game.shows(remaining > 0 ? "buttonicon-restart" : "buttonicon-continue"));
        EXPECT_TRUE(game.overflowingTexts().empty());
        total += game.find<DiceResultsScreen>()->winnings();
        ASSERT_TRUE(dismissEndScreen(game));
    }
    EXPECT_GT(total, 0);
    EXPECT_EQ(Settings::preCoins(), total);
}
