/*
 * Checks the grid from which a passed level is picked for a replay: which icons and shields it
 * shows, what counts as a tap, when it scrolls, and what it reports at the end. Tests record
 * results first and then call open(), because the grid is filled from them. Touches are aimed
 * through placeOf(), which asks the stage anew each time and so follows the icons as they scroll.
 */
#include "screens/SelectLevel.h"

#include "engine/display/Image.h"
#include "screens/Campaigns.h"
#include "screens/LevelIcon.h"
#include "support/Harness.h"
#include "widgets/Question.h"

#include <gtest/gtest.h>

namespace {

struct LevelSelection : testing::Test {
    // The default half second outlasts the fade-in, during which taps are ignored. A shorter time
    // lets a test tap too early on purpose.
    void open(double seconds = 0.5) {
        game.stage().removeChildren();
        screen = game.show<SelectLevel>();
        game.seconds(seconds);
    }

    // Takes the icons to be in level order without gaps. A level that has no icon makes at()
    // throw.
    Rect placeOf(int level) const { return game.all<LevelIcon>().at(level - 1)->stageBounds(); }

    std::string chapter = plainChapter(100, "flags='4'");
    Harness game{{.width = 683, .documents = {.levelData1 = chapter}}};
    SelectLevel* screen = nullptr;
};

TEST_F(LevelSelection, ShowsEachPassedLevelWithItsShields) {
    for (int level = 1; level <= 3; ++level)
        Settings::setStats(1, level, 0, level - 1, 0);
    // Level 4 is missing, so level 5 gets no icon: three are expected, not four.
    Settings::setStats(1, 5, 0, 0, 0);
    open();
    EXPECT_EQ(game.all<LevelIcon>().size(), 3u);
    EXPECT_EQ(placeOf(1), (Rect{14, 50, 50, 50}));

    constexpr std::string_view SHIELD = "misc/small-shield-";
    std::string shields;
    for (const Image* image : game.all<Image>())
        if (image->texture().name.starts_with(SHIELD))
            shields += std::string(image->texture().name.substr(SHIELD.size())) + " ";
    // Three shields per level, for 0, 1 and 2 in the recorded results: three gold, then two silver
    // and an empty one, then one bronze and two empty.
    EXPECT_EQ(shields, "gold gold gold silver silver empty bronze empty empty ");
}

TEST_F(LevelSelection, AsksOnceAndEndsWithTheLevelConfirmed) {
    passLevels(20);
    open(0.25);
    game.tap(placeOf(1).centre());
    EXPECT_FALSE(game.find<Question>()) << "during the fade-in";
    game.seconds(0.25);

    // A finger rests on level 2 while 14 is tapped. Its late lift must not ask a second question.
    game.touch(TouchPhase::Began, placeOf(2).centre(), 1);
    game.tap(placeOf(14).centre());
    game.touch(TouchPhase::Ended, placeOf(2).centre(), 1);
    ASSERT_EQ(game.all<Question>().size(), 1u);
    EXPECT_TRUE(game.shows("Are you sure you want to replay level 14?"));
    game.press("buttonicon-yes");
    // The yes has settled the matter, so the close button may neither add an exit nor replace the
    // choice.
    game.press("button-x-0");
    game.seconds(2);
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(screen->nextAction(), Global::NEXTACTION_SELECTLEVEL);
    EXPECT_EQ(screen->selectedLevel(), 14);
}

TEST_F(LevelSelection, ANoGoesBackToTheGrid) {
    passLevels(2);
    open();
    game.tap(placeOf(2).centre());
    game.press("buttonicon-cross");
    game.press("button-x-0");
    // The first press closes the screen, and the second must not count as another exit.
    game.press("button-x-0");
    game.seconds(2);
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(screen->nextAction(), Global::NEXTACTION_RESUME);
}

TEST_F(LevelSelection, ATapMaySlipALittleButNotWanderOffAndBack) {
    passLevels(2);
    open();
    const Point spot = placeOf(2).centre();
    game.touch(TouchPhase::Began, spot);
    // Ten pixels are too far. Coming back to the start before lifting does not make it a tap
    // again, whereas the slip of two pixels below still is one.
    game.touch(TouchPhase::Moved, spot + Point{10, 0});
    game.touch(TouchPhase::Moved, spot);
    game.touch(TouchPhase::Ended, spot);
    EXPECT_FALSE(game.find<Question>());

    game.drag(spot, spot + Point{2, -2}, 3);
    EXPECT_TRUE(game.shows("replay level 2?"));
}

TEST_F(LevelSelection, ScrollsFromSevenRowsOnAndADragIsNeverATap) {
    // 72 levels fill six rows of twelve, which fit without scrolling, so the drag moves nothing.
    // Level 73 starts the seventh row.
    passLevels(72);
    open();
    game.drag(placeOf(30).centre(), placeOf(30).centre() - Point{0, 15});
    EXPECT_EQ(placeOf(1).y, 50);
    EXPECT_FALSE(game.find<Question>());
    EXPECT_FALSE(game.shows("Swipe up and down"));

    passLevels(73);
    open();
    EXPECT_TRUE(game.shows("Swipe up and down"));
    game.touch(TouchPhase::Began, {100, 300});
    game.touch(TouchPhase::Moved, {100, 295});
    // The lift counts as movement too: 300 to 285 is 15 pixels, which takes the first row from 50
    // to 35.
    game.touch(TouchPhase::Ended, {100, 285});
    game.frames();
    EXPECT_EQ(placeOf(1).y, 35);
    game.seconds(1);
    EXPECT_EQ(placeOf(73).bottom(), 374);

    // Level 1 has scrolled up beneath the top bar, and a tap there must not reach it.
    game.tap({placeOf(1).centre().x, 30});
    EXPECT_FALSE(game.find<Question>()) << "under the top bar";
    game.tap(placeOf(73).centre());
    EXPECT_TRUE(game.shows("replay level 73?"));
}

} // namespace
