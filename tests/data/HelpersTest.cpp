/*
 * Checks the helpers of Global that work without any document: layout, arithmetic, random draws
 * and text formatting. Tables pair inputs with answers. The layout helpers pass results on through
 * shared state, so the setters run before the getters, and tests that draw at random set the seed
 * first to get the same run each time.
 */
#include "data/Global.h"
#include "engine/core/Random.h"

#include <climits>
#include <gmock/gmock.h>
#include <numbers>
#include <set>

using namespace Global;
using testing::ElementsAre;

namespace {

// The set sorts what was drawn, so callers can list the expected values in ascending order. With a
// handful of possible values, 300 draws practically never miss one.
template <class Number>
std::set<Number> everyDraw(Number a, Number b) {
    std::set<Number> seen;
    for (int draw = 0; draw < 300; ++draw)
        seen.insert(randomNumber(a, b));
    return seen;
}

} // namespace

TEST(Layout, StageAndCastleFollowTheScreensShape) {
    const int cases[][5] = {{1920, 1080, 683, 102, 478},
                            {1334, 750, 684, 102, 478},
                            {2340, 1080, 832, 124, 582},
                            {820, 384, 820, 122, 574},
                            {2048, 1536, 512, 76, 358}};
    for (const auto& [screenWidth, screenHeight, width, left, span] : cases) {
        // The width follows the screen's shape at the stage's height, rounded up: at a height of
        // 384, 1334 by 750 gives 683.008 and so 684. The castle must be reset afterwards, since it
        // is measured from this width.
        calcWidth(screenWidth, screenHeight, STAGEH);
        resetCastle();
        EXPECT_EQ(stageW(), width);
        EXPECT_EQ(castleX(), left) << width;
        EXPECT_EQ(castleWidth(), span) << width;
    }
}

TEST(Layout, GoblinsClimbInsideTheWallsEdges) {
    setCastleWallLeft(100);
    setCastleWallRight(400);
    setClimbPoints();
    // The margins differ: 7 in from the left wall and 22 in from the right.
    EXPECT_EQ(castleClimbPointLeft(), 107);
    EXPECT_EQ(castleClimbPointRight(), 378);
}

TEST(Layout, FlagsSpreadOverTheirTowers) {
    const std::pair<int, std::vector<int>> cases[] = {
        {2, {20, 20}}, {4, {2, 38, 2, 38}}, {6, {2, 20, 38, 2, 20, 38}}, {7, {2, 20, 38, 2, 20, 38, 0}}};
    // Flags count from 1. Six make two groups at 2, 20 and 38, and a seventh gets 0.
    for (const auto& [count, offsets] : cases) {
        for (int flag = 1; flag <= count; ++flag)
            EXPECT_EQ(getFlagPosition(flag, count), offsets[flag - 1]) << flag << " of " << count;
    }
}

TEST(Maths, TwoStarsNeedMoreThanHalfTheFlags) {
    const int cases[][3] = {{6, 0, 3}, {6, 2, 2}, {6, 3, 1}, {4, 1, 2},      {4, 2, 1},
                            {2, 1, 1}, {0, 0, 3}, {0, 1, 1}, {6, INT_MAX, 1}};
    // Losing 2 of 6 leaves more than half and earns two stars; losing 3 leaves exactly half and
    // earns one. INT_MAX would overflow if losses were doubled in an int.
    for (const auto& [flags, lost, stars] : cases)
        EXPECT_EQ(getRating(flags, lost), stars) << lost << " of " << flags;
}

TEST(Maths, ADrawIncludesItsBoundsUnlessTheyAreReversed) {
    Random::seed(1);
    EXPECT_THAT(everyDraw(-1, 2), ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(everyDraw(5, 5), ElementsAre(5));
    EXPECT_THAT(everyDraw(6, 5), ElementsAre(6));
    // The answers fit a plus the rounded-down product of a fraction and b - a + 1. Here that span
    // is -3, so the steps run from -1 to -3; for 6 and 5 it is 0.
    EXPECT_THAT(everyDraw(-50, -54), ElementsAre(-53, -52, -51));
    EXPECT_THAT(everyDraw(0.5, 2.5), ElementsAre(0.5, 1.5, 2.5));
}

TEST(Maths, AShuffleReachesEveryOrderAndLosesNothing) {
    Random::seed(1);
    const std::vector<int> sorted = {1, 2, 3};
    std::set<std::vector<int>> orders;
    for (int shuffle = 0; shuffle < 100; ++shuffle) {
        std::vector<int> list = sorted;
        shuffleIntVector(list);
        ASSERT_TRUE(std::ranges::is_permutation(list, sorted));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> none;
    shuffleIntVector(none);
}

TEST(Maths, AnglesTurnDownward) {
    EXPECT_DOUBLE_EQ(getAngle(1, 2, 1, 9), getRadians(90));
    EXPECT_DOUBLE_EQ(getAngle(1, 2, -5, 2), std::numbers::pi);
    EXPECT_DOUBLE_EQ(getDistance(1, 2, 4, 6), 5);
}

TEST(Texts, TimesAndNumbersReadAsThePlayerExpects) {
    const std::pair<int, const char*> times[] = {{0, "00s"},        {59, "59s"},           {60, "01m 00s"},
                                                 {3599, "59m 59s"}, {3661, "01h 01m 01s"}, {360000, "100h 00m 00s"}};
    // Hours appear only from 3600 seconds on, and may take more than two digits.
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(convertSecondsToTime(seconds), text);

    const std::pair<int, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {-999, "-999"}, {1234567, "1,234,567"}, {INT_MIN, "-2,147,483,648"}};
    for (const auto& [number, text] : numbers)
        EXPECT_EQ(formatDigits(number), text);
}

TEST(Texts, ReplacingNeverLooksAtWhatItHasPutIn) {
    EXPECT_EQ(processText("a##b#"), "a\n\nb\n");
    // After the first two letters are replaced, the search goes on behind the new text, where a
    // single a is left.
    EXPECT_EQ(stringReplace("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(stringReplace("abc", "", "x"), "abc");
}

TEST(Texts, OnlyAWholeFiniteNumberReadsAsOne) {
    EXPECT_EQ(readNumber(" -2.5 "), -2.5);
    for (const char* text : {"", " ", "12a", "1 2", "nan", "infinity", "1e999"})
        EXPECT_FALSE(readNumber(text)) << text;
}
