/*
 * Drives a ScrollList with scripted touches and checks where its content ends up. Scroller starts
 * the content at -500, so scrolled() reads 500 and there is equal room both ways. touch() sends a
 * phase through the stage, and coast() then runs the list's updates by hand to measure what a
 * fling adds.
 */
#include "widgets/ScrollList.h"

#include "engine/display/Stage.h"

#include <gtest/gtest.h>

namespace {

using enum ScrollList::Fling;
using enum TouchPhase;

// A window from y 50 to 350, showing the middle of 1000 pixels of travel.
struct Scroller {
    explicit Scroller(ScrollList::Fling fling) : list(*stage.add<ScrollList>(Rect{0, 50, 200, 300}, fling)) {
        list.setTravel(1000);
        list.content().setY(-500);
        list.enableControls();
    }

    void touch(TouchPhase phase, double y, int finger = 0) { stage.touch({finger, phase, {100, y}}); }

    // How far the content goes on by itself.
    double coast() {
        const double start = list.content().y();
        for (int frame = 0; frame < 600; ++frame)
            list.update();
        return list.content().y() - start;
    }

    // Declared before the list, which the constructor takes from it.
    Stage stage{512, 384};
    ScrollList& list;
};

TEST(ScrollList, AFlingTakesItsSpeedFromTheStretchThatItsOwnerChose) {
    const struct {
        ScrollList::Fling fling;
        int move, lift;
        double coasts;
    } cases[] = {{FromLastMove, 2, 9, 0}, {FromLastMove, 3, 0, 19.5}, {FromLastMove, -90, 0, -410},
                 {FromLift, -30, 0, 0},   {FromLift, -1, -10, -205},  {FromLift, 1, 90, 499}};
    // Travel cuts the long flings short: a move of -90 leaves the content at -590, and it coasts
    // the remaining -410 to -1000. The lift itself shifts nothing, hence 500 - move.
    for (const auto& c : cases) {
        Scroller scroller(c.fling);
        scroller.touch(Began, 200);
        scroller.touch(Moved, 200 + c.move);
        scroller.touch(Ended, 200 + c.move + c.lift);
        EXPECT_EQ(scroller.list.scrolled(), 500 - c.move);
        EXPECT_EQ(scroller.coast(), c.coasts) << c.move << " then " << c.lift;
    }
}

TEST(ScrollList, FollowsASlowDragBothWaysInAnEnlargedWindow) {
    for (const double step : {-0.5, 0.5}) {
        Scroller scroller(FromLastMove);
        scroller.touch(Began, 200.25);
        for (int move = 1; move <= 40; ++move)
            scroller.touch(Moved, 200.25 + move * step);
        // Forty moves of half a pixel must add up to 20, so none may be rounded away.
        EXPECT_EQ(scroller.list.scrolled(), 500 - 40 * step);
    }
}

TEST(ScrollList, ANewTouchStopsAFlingAndTwoFingersDoNotFight) {
    Scroller scroller(FromLastMove);
    scroller.touch(Began, 200);
    scroller.touch(Moved, 180);
    scroller.touch(Ended, 180);
    scroller.touch(Began, 100);
    EXPECT_EQ(scroller.coast(), 0);
    EXPECT_FALSE(scroller.list.wasDragged());

    // The drag left 520. The second finger's 5 upwards make 525; the first finger's 1 downwards no
    // longer counts once another has landed.
    scroller.touch(Began, 300, 1);
    scroller.touch(Moved, 101);
    scroller.touch(Moved, 295, 1);
    EXPECT_EQ(scroller.list.scrolled(), 525);
}

TEST(ScrollList, StandsStillOutsideItsBandWithControlsOffAndWithoutTravel) {
    Scroller scroller(FromLastMove);
    const auto pullFrom = [&](double y) {
        scroller.touch(Began, y);
        scroller.touch(Moved, y - 20);
        scroller.touch(Ended, y - 20);
        scroller.coast();
        return scroller.list.scrolled();
    };
    // 55 is in the window but above the band; 360 is in the band but below the window, which ends
    // at 350.
    scroller.list.setDragBand(60, 400);
    EXPECT_EQ(pullFrom(55), 500);
    EXPECT_EQ(pullFrom(360), 500);
    scroller.list.disableControls();
    EXPECT_EQ(pullFrom(200), 500);

    scroller.list.enableControls();
    scroller.list.setTravel(0);
    EXPECT_EQ(pullFrom(200), 0);
    EXPECT_TRUE(scroller.list.wasDragged());
}

} // namespace
