/*
 * Checks the prize for a number of strokes, the ball's path on the course, and which touches count
 * as a stroke. One test strikes the ball directly on the course and updates it frame by frame; two
 * others play through the screen with drags and putts and read the stroke count from its text.
 */
#include "data/Maths.h"
#include "minigames/PauseScreen.h"
#include "minigames/minigolf/AimBall.h"
#include "minigames/minigolf/GolfCourse.h"
#include "minigames/minigolf/MiniGame_Minigolf.h"
#include "minigames/minigolf/MinigolfEndScreen.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TavernPlayer.h"

#include <gtest/gtest.h>

namespace {

bool isOnALane(Point ball) {
    // The lanes overlap at their corners and form one winding path, so the ball may be in two of
    // them at once.
    constexpr Rect lanes[] = {
        {10, 10, 329, 61}, {278, 10, 61, 181}, {10, 130, 329, 61}, {10, 130, 61, 181}, {10, 250, 329, 61}};
    return std::ranges::any_of(lanes, [&](const Rect& lane) { return lane.contains(ball); });
}

} // namespace

TEST(MinigolfTest, PrizeFollowsThePar) {
    Harness game;
    const std::tuple<int, int, std::string_view> cards[] = {
        {3, 45, "Excellent! You were under par!\nYou've won 45 coins\nYou can spend"},
        {4, 30, "Well done! You were on par\nYou've won 30 coins\nYou can spend"},
        {5, 0, "Sorry. You went over par!"},
    };
    for (const auto& [strokes, coins, text] : cards) {
        EXPECT_EQ(game.show<MinigolfEndScreen>(strokes, 4)->winnings(), coins);
        EXPECT_TRUE(game.shows(text)) << text;
    }
    EXPECT_TRUE(game.overflowingTexts().empty());
}

TEST(MinigolfTest, BallStaysOnTheLanesAtFullPowerAndAlwaysStops) {
    Harness game;
    auto* course = game.show<GolfCourse>();
    for (int stroke = 0; stroke < 400; ++stroke) {
        course->strike(Global::getRadians(Global::randomNumber(0, 359)), 100);
        for (int frame = 0; course->ball() == GolfCourse::Ball::Rolling; ++frame) {
            ASSERT_LT(frame, 300) << stroke;
            ASSERT_TRUE(isOnALane(course->ballPosition())) << stroke;
            course->update();
        }
        // Once the ball is holed, the remaining strokes go on with a new course.
        if (course->ball() == GolfCourse::Ball::Holed)
            course = game.show<GolfCourse>();
    }
}

TEST(MinigolfTest, OnlyAPullFromTheRingOfMoreThanEightPixelsIsAStroke) {
    Harness game;
    game.show<MiniGame_Minigolf>();
    const Point ball = game.find<AimBall>()->position();
    // Neither drag counts: the first starts 60 pixels from the ball, the second starts on it but
    // pulls just 8.9 pixels.
    game.drag(ball - Point{60, 0}, ball + Point{40, 0});
    game.drag(ball, ball + Point{8.9, 0});

    game.touch(TouchPhase::Began, ball, 1);
    // The pull began before the pause and is let go during it, so it must not strike then or after
    // the screen has closed.
    game.press("buttonicon-pause");
    game.touch(TouchPhase::Ended, ball + Point{40, 0}, 1);
    game.seconds(1);
    game.press("button-x");
    game.seconds(0.3);
    EXPECT_TRUE(game.shows("Strokes Taken: 0 - Par: 4"));

    ASSERT_TRUE(putt(game, 180, 9));
    EXPECT_TRUE(game.shows("Strokes Taken: 1 - Par: 4"));
    EXPECT_NEAR(game.find<AimBall>()->x(), ball.x - 134, 3);
}

TEST(MinigolfTest, OverParTurnsTheCountRedAndPaysNothing) {
    Harness game;
    Settings::setPreCoins(7);
    game.show<MiniGame_Minigolf>();
    // There and back twice, which leaves the ball on the tee.
    for (const double degrees : {180, 0, 180, 0})
        ASSERT_TRUE(putt(game, degrees, 9));
    const auto* count = static_cast<TextField*>(game.find("Strokes Taken"));
    // Four strokes are exactly par; holing out takes at least one more, which makes it over par.
    EXPECT_EQ(count->colour(), 0xCCCC55U);

    ASSERT_TRUE(holeOut(game));
    EXPECT_EQ(count->colour(), 0xAA5555U);
    EXPECT_FALSE(game.shows("minigolf-ball"));
    game.press("buttonicon-pause");
    EXPECT_FALSE(game.find<PauseScreen>());
    ASSERT_TRUE(dismissEndScreen(game));
    EXPECT_EQ(Settings::preCoins(), 7);
}
