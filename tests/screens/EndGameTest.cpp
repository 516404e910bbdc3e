/*
 * Checks the screen that closes a campaign: the score and verdict it writes, and the order in
 * which it saves, writes and lets the player go. Both tests record level results through Settings
 * first, because the screen draws its report from them. Time is then advanced far enough for the
 * text to be written out before it is read.
 */
#include "screens/EndGame.h"

#include "data/Tuning.h"
#include "engine/display/TextField.h"
#include "screens/Campaigns.h"
#include "services/GS.h"
#include "services/Medals.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

// The rows fit 3 points for gold, 2 for silver and 1 for bronze, out of 3 per level and rounded
// down. With 61 silvers, (39 x 3 + 61 x 2) / 300 is 79.67, hence 79. The rows sit on both sides of
// each change of verdict, at 100, 80 and 50.
TEST(EndGame, ScoresTheCampaignAndPassesItsVerdict) {
    const struct {
        int levels, bronze, silver, score;
        const char* verdict;
    } campaigns[] = {
        {100, 0, 0, 100, "PERFECTLY"},       {37, 0, 0, 100, "PERFECTLY"},       {100, 0, 1, 99, "extremely well"},
        {100, 0, 60, 80, "extremely well"},  {100, 0, 61, 79, "pretty average"}, {100, 75, 0, 50, "pretty average"},
        {100, 75, 1, 49, "was rather poor"},
    };
    for (const auto& [levels, bronze, silver, score, verdict] : campaigns) {
        SCOPED_TRACE(score);
        const std::string chapter = plainChapter(levels);
        Harness game({.width = 512, .documents = {.levelData1 = chapter}});
        // The first levels become bronze with a 3, the next ones silver with a 1, and the rest
        // stay flawless.
        for (int level = 1; level <= levels; ++level)
            Settings::setStats(1, level, 0, level <= bronze ? 3 : level <= bronze + silver ? 1 : 0, 0);
        game.show<EndGame>();
        game.seconds(20);
        EXPECT_TRUE(game.shows("all " + std::to_string(levels) + " levels"));
        EXPECT_TRUE(game.shows("is: " + std::to_string(score) + " of 100"));
        EXPECT_TRUE(game.shows(verdict));
        EXPECT_EQ(game.shows("You can replay"), score < 100);
        const TextField& report = *game.find<TextField>();
        // textBounds is relative to the field, so the field's place on the stage is added before
        // comparing with the stage's height.
        EXPECT_LT(report.stageBounds().y + report.textBounds().bottom(), Global::STAGEH);
    }
}

TEST(EndGame, SavesBeforeItWritesAndCannotBeLeftUntilItHasFinished) {
    const std::string chapter = plainChapter(2);
    Harness game(
        {.documents = {
             .medalData =
                 R"(<medalData><medals group="MODE_CAMPAIGN1" id="ca1"><medal id="COMPLETIONIST"/></medals></medalData>)",
             .levelData1 = chapter}});
    passLevels(2);
    // The connection has to be up before the screen appears, since the test later looks for the
    // save among the game services' slots.
    GS::connect();
    game.seconds(1);
    game.show<EndGame>();
    game.seconds(0.35);
    EXPECT_TRUE(Medals::hasMedalBeenAwarded("CA1_COMPLETIONIST"));
    // Early in the writing, memory is thrown away and read back from the local save. The completed
    // chapter survives only if it was stored by then.
    Settings::init();
    Settings::loadLocalGame();
    EXPECT_TRUE(Settings::hasJustCompletedChapter(1));

    ASSERT_TRUE(game.runUntil([&] { return game.shows("you do there"); }));
    EXPECT_TRUE(game.platform.gameServices.slots.contains(std::string(GS::MAINSAVE_ID)));
    // The last words have just appeared, but the button does not count yet. Three frames later it
    // does, and a double tap must still leave only once.
    game.press("button-x-0");
    EXPECT_EQ(game.exits(), 0);
    game.frames(3);
    const Point button = game.find("button-x-0")->stageBounds().centre();
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(game.exits(), 1);
}

} // namespace
