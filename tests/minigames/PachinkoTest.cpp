/*
 * Checks where rocks can land, what they pay and which touches drop them. The first test feeds
 * rocks straight to a board and listens to its callback; two others play by touch, and the last
 * hides the drop area and puts a rock on the board itself.
 */
#include "data/Maths.h"
#include "minigames/PauseScreen.h"
#include "minigames/pachinko/MiniGame_Pachinko.h"
#include "minigames/pachinko/PachinkoBoard.h"
#include "minigames/pachinko/PachinkoEndScreen.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TavernPlayer.h"
#include "widgets/CastleTopDropArea.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The number that is written over the slot under this place.
int prizeAt(const Harness& game, double x) {
    // Fields below y 300 are taken as slot numbers; the first within 20 pixels sideways is read,
    // and 0 means there was none.
    for (const TextField* field : game.all<TextField>())
        if (field->y() > 300 && std::abs(field->bounds().centre().x - x) < 20)
            return std::stoi(field->text());
    return 0;
}

} // namespace

TEST(PachinkoTest, RocksReachEverySlotAndAreReportedOnce) {
    Harness game({.width = 512});
    std::set<int> reached;
    for (int layout = 0; layout < 20; ++layout) {
        int reports = 0;
        auto* board = game.show<PachinkoBoard>([&](std::optional<int> slot) {
            ++reports;
            if (slot)
                reached.insert(*slot);
        });
        // The first is dropped dead onto the top of a peg.
        double x = game.all<Image>()[8]->x();
        for (int rock = 1; rock <= 10; ++rock, x = Global::randomNumber(68, 443)) {
            board->dropRock({x, 1.0 * Global::randomNumber(10, 84)});
            for (int frame = 0; board->hasRock(); ++frame) {
                ASSERT_LT(frame, 1800) << layout;
                board->update();
            }
            // One more update after the rock has gone would bring out a second report of it.
            board->update();
            ASSERT_EQ(reports, rock);
        }
        board->removeFromParent();
    }
    EXPECT_EQ(reached, (std::set{0, 1, 2, 3, 4, 5, 6}));
}

TEST(PachinkoTest, RockIsLetGoWhereTheFingerLiftsInsideTheBox) {
    Harness game;
    game.show<MiniGame_Pachinko>();
    // The finger lifts at y 120, outside the box, so nothing drops.
    game.drag({300, 40}, {300, 120});
    EXPECT_FALSE(game.shows("pachinko-rock"));

    game.touch(TouchPhase::Began, {200, 40}, 1);
    // This finger's lift at (350, 60) drops the rock, although another finger is still down at
    // (200, 40).
    game.drag({300, 40}, {350, 60});
    game.touch(TouchPhase::Ended, {200, 40}, 1);
    ASSERT_TRUE(game.shows("pachinko-rock"));
    EXPECT_NEAR((game.find("pachinko-rock")->position() - Point{350, 60}).length(), 0, 0.01);
    EXPECT_FALSE(game.find<CastleTopDropArea>() || game.shows("Touch anywhere"));
}

TEST(PachinkoTest, EachRockPaysTheNumberOverItsSlot) {
    Harness game;
    game.show<MiniGame_Pachinko>();
    std::set<int> prizes;
    for (int slot = 0; slot < PachinkoBoard::SLOTS; ++slot)
        prizes.insert(prizeAt(game, game.find<PachinkoBoard>()->hitBox(slot).centre().x));
    // Seven slots and seven different numbers mean that each number is written once.
    EXPECT_EQ(prizes, (std::set{1, 2, 3, 4, 5, 6, 7}));

    int total = 0;
    for (int left = 5; left > 0; --left) {
        game.seconds(0.5);
        ASSERT_TRUE(game.shows("You have " + std::to_string(left) + " rocks left"));
        game.tap(Point{130.0 + 70 * left, 40});
        double x = 0;
        // The handle empties when the rock is taken off the board, so x keeps its last place, over
        // the slot it fell into.
        for (const Handle rock = game.find("pachinko-rock"); rock; game.frames())
            x = rock->x();
        total += prizeAt(game, x);
    }
    game.seconds(1.5);
    // After the last rock, pausing is already refused although the end screen has yet to come.
    game.press("buttonicon-pause");
    EXPECT_FALSE(game.find<PauseScreen>() || game.find<PachinkoEndScreen>());
    ASSERT_TRUE(dismissEndScreen(game));
    EXPECT_EQ(Settings::preCoins(), total);
}

TEST(PachinkoTest, RockThatGetsStuckIsGivenBack) {
    Harness game({.width = 512});
    game.show<MiniGame_Pachinko>();
    // As after a touch, but balanced on the head of a post.
    game.find<CastleTopDropArea>()->parent()->setVisible(false);
    game.find<PachinkoBoard>()->dropRock({111, 337});
    ASSERT_TRUE(game.runUntil([&] { return !game.shows("pachinko-rock"); }, 5));
    // The count is still five because a stuck rock costs nothing.
    EXPECT_TRUE(game.shows("You have 5 rocks left"));
}
