/*
 * Measures the parts of the stage coach journey one at a time, without the mini-game around them.
 * Most tests call a widget's own update method in a loop and count the updates until an event or
 * state appears, so the expected figures are exact and do not depend on a clock. Touches go in
 * through the harness, and results come back as events, positions or pictures on show. The timing
 * figures are the game's balance: changing a speed or a recharge rate means working them out
 * again.
 */
#include "data/Events.h"
#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "minigames/travelling/CoachArcher.h"
#include "minigames/travelling/CoachArrow.h"
#include "minigames/travelling/RechargeButton.h"
#include "minigames/travelling/StageCoach.h"
#include "minigames/travelling/TravelStatus.h"
#include "minigames/travelling/TravellingBackground.h"
#include "minigames/travelling/TravellingEnemy.h"
#include "support/Harness.h"
#include "support/Watching.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

// Widgets are shown at the origin, so the first point falls on each one touched here and the
// second falls well clear of it.
constexpr Point ON_IT{20, 20};
constexpr Point OFF_IT{300, 300};

// Updates the weapon until it is ready and returns how many updates that took. It serves the
// buttons and the archer alike, since both are CoachWeapons. In these tests 300 means no finger
// was counted as resting on the weapon and 100 means one was.
int framesToRecharge(CoachWeapon& weapon) {
    return updatesUntil([&] { weapon.main(); }, [&] { return weapon.isReady(); });
}

} // namespace

TEST(StageCoach, LampsGoOutFromTheFrontAndTheLastDestroysItOnce) {
    Harness game;
    // Each list holds the lamps' x positions on the coach in the order they go out, front first.
    // Spelling out the type of the first list lets the loop deduce it for the others.
    for (const std::vector<double>& lamps : {std::vector<double>{23}, {71, 23}, {71, 47, 23}}) {
        auto* coach = game.show<StageCoach>(static_cast<int>(lamps.size()));
        coach->setPosition(100, 200);
        // Listens on the stage and not on the coach, so the event has to reach the stage to be
        // counted.
        const EventCounter destroyed(game.stage(), Global::EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED);
        for (const double x : lamps) {
            EXPECT_TRUE(game.shows("lamp-glow"));
            EXPECT_EQ(destroyed.count(), 0);
            coach->damageCoach();
            EXPECT_EQ(coach->lastLampBlownX(), 100 + x);
            EXPECT_EQ(coach->lastLampBlownY(), 210);
        }
        // One hit more than there are lamps. It must not announce the destruction again or push
        // lampsBlown past the number of lamps.
        coach->damageCoach();
        EXPECT_FALSE(game.shows("lamp-glow"));
        EXPECT_EQ(destroyed.count(), 1);
        EXPECT_EQ(coach->lampsBlown(), std::ssize(lamps));
    }
}

// The figures fit a tap that gives ten updates at triple pace, a gain of 20. One tap makes 300
// into 280. A tap every 30 updates covers 50 in that time, so 300 takes 180. Tapping every 5 only
// renews the boost, so the pace stays at three and takes 100. A finger lifted off the meter gains
// nothing.
TEST(TravelStatus, TapsShortenTheJourneyButDoNotAddUp) {
    const struct {
        int tapEvery;
        Point liftedAt;
        int frames;
    } cases[] = {{1000, ON_IT, 280}, {30, ON_IT, 180}, {5, ON_IT, 100}, {5, OFF_IT, 300}};
    Harness game;
    for (const auto& row : cases) {
        auto* meter = game.show<TravelStatus>(300);
        const EventCounter reached(*meter, Global::TRAVELLINGSTATUS_REACHED);
        int frame = 0;
        const auto travel = [&] {
            // The count starts at zero, so the first update has a tap in every row, even the one
            // with an interval of 1000.
            if (frame++ % row.tapEvery == 0) {
                game.touch(TouchPhase::Began, ON_IT);
                game.touch(TouchPhase::Ended, row.liftedAt);
            }
            meter->main();
        };
        EXPECT_EQ(updatesUntil(travel, [&] { return reached.count() > 0; }), row.frames) << row.tapEvery;
        EXPECT_NEAR(game.find("travelmarker")->bounds().right(), 104, 1);
        // One update past the end, to show that arrival is announced only once.
        travel();
        EXPECT_EQ(reached.count(), 1);
    }
}

TEST(TravellingBackground, ABoostFadesAndTheStripsAlwaysCoverTheStage) {
    Harness game({.width = 854});
    auto* land = game.show<TravellingBackground>();
    const DisplayObject* road = game.find("travelling-ground");
    const double start = road->x();
    land->boostSpeed();
    land->boostSpeed();
    for (int frame = 0; frame < 40; ++frame)
        land->updateBackground();
    // The boost fades in steps: 10 updates at 7, then 19 at 6, then 11 at 5, which makes 40
    // updates and a distance of 239.
    EXPECT_EQ(start - road->x(), 10 * 7 + 19 * 6 + 11 * 5);

    // At 5 a step this moves the road 10000, more than eleven stage widths, so its pieces have to
    // be reused many times. A strip as wide as its images put together has no gaps or overlaps,
    // and its two ends must always reach past the stage.
    for (int frame = 0; frame < 2000; ++frame) {
        land->updateBackground();
        for (const auto& strip : land->children()) {
            const Sprite::Children& images = static_cast<Sprite&>(*strip).children();
            ASSERT_EQ(strip->width(), images.size() * images.front()->width());
            ASSERT_LE(strip->bounds().x, 0);
            ASSERT_GE(strip->bounds().right(), 854);
        }
    }
}

TEST(RechargeButton, FiresOnlyWhenFullAndRechargesFasterUnderAFinger) {
    Harness game;
    auto* button = game.show<RechargeButton>("minigames/travelling-droprock-button", "DROP\nROCK");
    button->enableControls();
    const EventCounter clicks(*button, Global::EVENT_PIXELBUTTON_CLICK);

    game.drag(ON_IT, OFF_IT);
    EXPECT_EQ(clicks.count(), 0);
    game.tap(ON_IT);
    game.tap(ON_IT);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(game.find<TextField>()->colour(), Global::COL_RED);
    EXPECT_EQ(framesToRecharge(*button), 300);

    // Empties the button again, then rests a finger on it before it is full. The finger makes it
    // fill three times as fast, and the highlight waits until it is ready.
    game.tap(ON_IT);
    game.touch(TouchPhase::Began, ON_IT);
    EXPECT_FALSE(game.shows("button-hl"));
    EXPECT_EQ(framesToRecharge(*button), 100);
    EXPECT_TRUE(game.shows("button-hl"));
    EXPECT_EQ(game.find<TextField>()->colour(), Global::COL_WHITE);
    // Lifting the finger that has rested there since before the button was full fires it. That is
    // the third click, after the first tap and the one that emptied it again.
    game.touch(TouchPhase::Ended, ON_IT);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(CoachArcher, ShootsAwayFromThePullUnlessLetGoOnHimOrSpent) {
    Harness game;
    auto* archer = game.show<CoachArcher>();
    std::vector<FireCoachArcherData> shots;
    archer->addEventListener(Global::EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER, archer,
                             [&](Event& event) { shots.push_back(event.data<FireCoachArcherData>()); });

    // The finger lifts while still on the archer, which calls the shot off and leaves him ready
    // for the next pull.
    game.drag(ON_IT, {45, 45});
    EXPECT_TRUE(shots.empty());
    game.drag(ON_IT, {25, 100});
    ASSERT_EQ(shots.size(), 1u);
    // With y growing downwards, one and a half pi points straight up, opposite to the pull. The
    // finger went down at x 20 and lifted at x 25, yet the shot is exactly vertical, so the angle
    // is taken from a fixed point at x 25 and not from where the touch began.
    EXPECT_NEAR(shots[0].fireAngle, 1.5 * std::numbers::pi, 1e-9);
    EXPECT_NEAR((shots[0].firePoint - Point{25, 0}).length(), 0, 1e-9);

    game.drag(ON_IT, OFF_IT);
    EXPECT_EQ(shots.size(), 1u);
    // The finger is still down but has slid off him, so he recharges at the slow rate.
    game.touch(TouchPhase::Began, ON_IT);
    game.touch(TouchPhase::Moved, OFF_IT);
    EXPECT_EQ(framesToRecharge(*archer), 300);
}

TEST(CoachArcher, ForgetsAFingerThatLiftsDuringAPause) {
    Harness game;
    auto* archer = game.show<CoachArcher>();
    game.drag(ON_IT, OFF_IT);
    game.touch(TouchPhase::Began, ON_IT);
    // The finger lifts while the controls are off. If the archer still believed it was there
    // afterwards, he would recharge faster than the 300 updates of an untouched weapon.
    archer->disableControls();
    game.touch(TouchPhase::Ended, ON_IT);
    archer->enableControls();
    EXPECT_EQ(framesToRecharge(*archer), 300);
}

TEST(CoachArrow, TrailsBehindItsPointEvenBeforeItHasMoved) {
    Harness game;
    auto* arrow = game.show<CoachArrow>();
    arrow->setPosition(100, 100);
    arrow->setOriginPoint({80, 100});
    arrow->rotateArrow();
    // Storing the position without moving leaves no direction between the last point and the
    // present one. The arrow must keep its old angle, with its tail 20 behind the point at x 80.
    arrow->storeCurrPos();
    arrow->rotateArrow();
    EXPECT_NEAR(arrow->bounds().x, 80, 0.01);

    // Moving straight down by 40 turns the arrow, so the tail now lies 20 above the point, at y
    // 120.
    arrow->setY(140);
    arrow->rotateArrow();
    EXPECT_NEAR(arrow->bounds().y, 120, 0.01);
}

// Enemies cover half a unit per update. The runner's 341 takes 682 and the rider's 342 takes 684.
// The glider also sinks by 35, which makes about 342.8 and rounds up to 686, and the last, shorter
// step must land exactly on the target. The way back takes as long and ends with the same event,
// so a listener has to know which way the enemy was going.
TEST(TravellingEnemy, EachKindReachesItsPlaceOnTheCoachAndCanFallBack) {
    const struct {
        std::string_view type;
        Point start, target;
        int steps;
    } cases[] = {{Global::TRAVELLINGENEMYTYPE_RUNNER, {-50, 258}, {291, 258}, 682},
                 {Global::TRAVELLINGENEMYTYPE_RIDER, {733, 248}, {391, 248}, 684},
                 {Global::TRAVELLINGENEMYTYPE_GLIDER, {-50, 164}, {291, 199}, 686}};
    Harness game;
    for (const auto& row : cases) {
        auto* enemy = game.show<TravellingEnemy>(row.type);
        const EventCounter arrivals(*enemy, Global::EVENT_MINIGAME_TRAVELLING_ENEMY_SUCCESSFUL);
        EXPECT_EQ(updatesUntil([&] { enemy->main(); }, [&] { return arrivals.count() == 1; }), row.steps);
        EXPECT_EQ(enemy->currPoint(), row.target);
        enemy->returnToOrigin();
        EXPECT_EQ(updatesUntil([&] { enemy->main(); }, [&] { return arrivals.count() == 2; }), row.steps);
        EXPECT_EQ(enemy->currPoint(), row.start);
    }
}
