/*
 * The header bar and two banners are driven by hand, one update call at a time, and checked for
 * what they show and when. Helpers count the updates until a condition holds or draw a condition
 * as a line of marks, and event counters on the stage catch the banners' exits.
 */
#include "battle/hud/BossWarning.h"
#include "battle/hud/HeaderBar.h"
#include "battle/hud/InGameMessage.h"
#include "data/EventNames.h"
#include "data/Layout.h"
#include "engine/display/TextField.h"
#include "support/Harness.h"
#include "support/Watching.h"

#include <gtest/gtest.h>

TEST(HeaderBar, TheScoreEasesUpwardAndStaysCentred) {
    Harness game;
    HeaderBar* header = game.show<HeaderBar>(false, false);
    const TextField* score = game.find<TextField>();
    // An update closes a fifth of the gap and drops the fraction: 0 + 100/5 = 20, 20 + 80/5 = 36,
    // 36 + 64/5 = 48.
    for (const std::string_view shown : {"20", "36", "48"}) {
        header->updateHeader(100, 0, 0, false);
        EXPECT_EQ(score->text(), shown);
    }
    EXPECT_EQ(updatesUntil([&] { header->updateHeader(100, 0, 0, false); }, [&] { return score->text() == "100"; }),
              18);

    for (int i = 0; i < 100; ++i)
        header->updateHeader(12345, 0, 0, false);
    // A lower score is ignored, so the display keeps its last value.
    header->updateHeader(7, 0, 0, false);
    EXPECT_EQ(score->text(), "12,345");
    EXPECT_NEAR(score->bounds().centre().x, 683 / 2.0, 0.5);
}

TEST(HeaderBar, CoinsCountOneByOneInBothDirections) {
    Harness game;
    HeaderBar* header = game.show<HeaderBar>(true, false);
    const TextField* coins = game.find<TextField>();
    // From 0 to 55 takes 55 updates, and from there down to 15 takes 40.
    for (const auto& [purse, updates] : {std::pair{55, 55}, {15, 40}}) {
        const int target = purse;
        EXPECT_EQ(updatesUntil([&] { header->updateHeader(0, target, 0, false); },
                               [&] { return coins->text() == std::to_string(target); }),
                  updates);
    }
}

TEST(HeaderBar, TheFirstGemRevealsTheGemsForGoodButCoinsStayHidden) {
    Harness game;
    HeaderBar* header = game.show<HeaderBar>(false, false);
    // The order matters because one header serves all three steps: the final 0 must not hide the
    // gems again.
    for (const auto& [gems, shown] : {std::pair{0, false}, {1, true}, {0, true}}) {
        header->updateHeader(0, 9, gems, false);
        EXPECT_EQ(game.shows("icon-gem"), shown);
        EXPECT_FALSE(game.shows("icon-coin"));
    }
    EXPECT_EQ(game.find<TextField>()->stageBounds().right(), 683 - 24);
}

TEST(BossWarning, SlidesToTheCastleTopFlashesAndLeaves) {
    Harness game;
    Global::setCastleY(140);
    EventCounter exits(game.stage(), Global::EVENT_EXIT_BOSSWARNING);
    BossWarning* warning = game.show<BossWarning>();
    const auto update = [&] { warning->updateBossWarning(); };
    EXPECT_EQ(warning->bounds().bottom(), 0);

    // One mark per update, with # where the text is grey.
    EXPECT_EQ(timeline(20, update, [&] { return game.find<TextField>()->colour() == 0x888888; }),
              "..###...###...###...");
    // It has arrived within those 20 updates and rests 5 pixels above the castle top at 140.
    EXPECT_EQ(warning->bounds().bottom(), 135);
    EXPECT_EQ(warning->alpha(), 1);

    // The 20 updates already made count towards the total.
    EXPECT_EQ(20 + updatesUntil(update, [&] { return exits.count() > 0; }), 379);
    EXPECT_EQ(warning->bounds().bottom(), 0);
    EXPECT_EQ(warning->alpha(), 0);
}

TEST(InGameMessage, FadesInWaitsAndExitsOnce) {
    Harness game;
    EventCounter exits(game.stage(), Global::EVENT_EXIT_INGAMEMESSAGE);
    InGameMessage* message =
        game.show<InGameMessage>("The fairy has blessed the armoury, and it is long enough to wrap.");
    const auto update = [&] { message->updateMessage(); };
    EXPECT_EQ(message->width(), 314);
    EXPECT_TRUE(game.overflowingTexts().empty());

    EXPECT_EQ(updatesUntil(update, [&] { return message->alpha() == 1; }), 10);
    EXPECT_EQ(updatesUntil(update, [&] { return message->alpha() < 1; }), 350);
    EXPECT_EQ(updatesUntil(update, [&] { return exits.count() > 0; }), 9);
    // One update beyond the exit must not announce it again.
    update();
    EXPECT_EQ(exits.count(), 1);
}
