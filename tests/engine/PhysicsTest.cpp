/*
 * Steps a physics space at 60 frames a second and compares impulses, resting places and contact
 * callbacks with worked figures. The fixture lays a static floor at y 364, with y growing
 * downward, and its callbacks append the vertical impulse of rock and goblin landings to
 * `landings`. stepUntilLanding empties that list first, so entry 0 is the first contact after the
 * call. The tray test builds its own space without gravity.
 */
#include "engine/physics/Space.h"

#include <gtest/gtest.h>

using namespace physics;

namespace {

enum Kind { FLOOR = 1, ROCK, GOBLIN, ARROW };
constexpr double FLOOR_Y = 364;
constexpr double FRAME = 1.0 / 60;

// A battlefield's gravity and floor, which notes every landing.
struct PhysicsTest : testing::Test {
    PhysicsTest() {
        space.addBody({.motion = Motion::Static, .position = {0, FLOOR_Y}, .kind = FLOOR},
                      {.outline = Outline::rect(-5000, 0, 10000, 20)});
        for (const Kind kind : {ROCK, GOBLIN})
            space.onCollisionBegin(kind, FLOOR, [this](const Collision& hit) { landings.push_back(hit.impulse.y); });
    }

    Body* addRock(Point at, double radius = 8, Material material = {2, 1.35, 1, 5}) {
        return space.addBody({.position = at, .kind = ROCK}, {Outline::circle(radius), material});
    }

    Body* addGoblin(Point at, Motion motion) {
        Body* body = space.addBody({.motion = motion, .position = at, .allowRotation = false, .kind = GOBLIN});
        body->addShape({.outline = Outline::circle(10, {10, 10}), .type = "head"});
        // The rectangle ends at 6 + 20 = 26, so a goblin placed at FLOOR_Y - 26 stands exactly on
        // the floor.
        body->addShape({.outline = Outline::rect(3, 6, 14, 20), .type = "body"});
        return body;
    }

    template <class Done>
    int stepUntil(Done done, int limit = 1200) {
        // Returns the one-based frame after which `done` held, or -1 at the limit; `done` is first
        // asked after one step.
        for (int frame = 1; frame <= limit; ++frame) {
            space.step(FRAME);
            if (done())
                return frame;
        }
        return -1;
    }
    int stepUntilLanding() {
        landings.clear();
        return stepUntil([this] { return !landings.empty(); });
    }
    void step(int frames) {
        stepUntil([] { return false; }, frames);
    }

    Space space{{0, 275}};
    std::vector<double> landings;
};

TEST_F(PhysicsTest, ABodyThatIsToldWhereTheFloorIsBouncesJustLikeOneThatIsNot) {
    for (const double speed : {-200, 0, 3000}) {
        const auto toss = [&](std::optional<double> floorY) {
            Body* chip = space.addBody({.position = {0, 300}, .kind = ROCK, .floorY = floorY},
                                       {Outline::box(6, 6), {.density = 2, .elasticity = 1}});
            chip->applyImpulse(Point{30, speed} * chip->mass());
            chip->setAngularVelocity(3);
            landings.clear();
            stepUntil([chip] { return chip->isSleeping(); });
            space.removeBody(chip);
            return std::tuple{landings, chip->position().x, chip->position().y};
        };
        EXPECT_EQ(toss(FLOOR_Y), toss({})) << speed;
    }
}

TEST_F(PhysicsTest, AStandardRockLandsAndReboundsAsTheGameIsTunedFor) {
    Body* rock = addRock({100, 165});
    rock->applyImpulse({0, 30});
    EXPECT_NEAR(rock->mass(), 0.402, 0.001);
    // The impulse starts it at 30 / 0.402 = 75 pixels a second; under gravity 275 the 191 pixels
    // down to y 356 take 0.94 seconds, or 56 frames.
    EXPECT_NEAR(stepUntilLanding(), 56, 1);
    EXPECT_NEAR(landings.at(0), -223, 4);
    EXPECT_TRUE(rock->fallsStraight());
    stepUntil([&] { return rock->velocity().y >= 0; });
    // Rising 92 pixels takes sqrt(2 x 275 x 92) = 225 pixels a second, which with the 333 of the
    // fall gives 0.402 x 558 = 224, the landing impulse above.
    EXPECT_NEAR(FLOOR_Y - 8 - rock->position().y, 92, 4);
}

TEST_F(PhysicsTest, HeavyRocksLandHardEnoughToShakeTheGround) {
    for (const auto& [radius, material, impulse] :
         {std::tuple{10, Material{3, 1}, -460}, std::tuple{12, Material{3.5, 0.8}, -713}}) {
        Body* rock = addRock({100, 165}, radius, material);
        rock->applyImpulse({0, 30});
        stepUntilLanding();
        EXPECT_NEAR(landings.at(0), impulse, 8);
        // Taken away so that its rebound is not noted as the next rock's landing.
        space.removeBody(rock);
    }
}

TEST_F(PhysicsTest, AGoblinSplatsOnlyFromAboveAHundredPixels) {
    // Falling 100 pixels gives sqrt(2 x 275 x 100) = 235 pixels a second, and 0.594 x 235 = 139
    // stays short of 140; 110 pixels give 246 and 146.
    addGoblin({100, FLOOR_Y - 26 - 100}, Motion::Free);
    stepUntilLanding();
    EXPECT_GT(landings.at(0), -140);
    addGoblin({200, FLOOR_Y - 26 - 110}, Motion::Free);
    stepUntilLanding();
    EXPECT_LT(landings.at(0), -140);
}

TEST_F(PhysicsTest, AWalkerMeetsTheFloorOnlyOnceUnlockedAndThenRestsOnItsLine) {
    Body* goblin = addGoblin({100, FLOOR_Y - 26}, Motion::Locked);
    step(60);
    EXPECT_TRUE(landings.empty());
    goblin->setAllowMovement(true);
    ASSERT_GT(stepUntil([&] { return goblin->isSleeping(); }), 0);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_NEAR(goblin->position().y, FLOOR_Y - 26, 0.45);
    // Both shapes count in full although they overlap: head 314 plus body 280 makes 594.
    EXPECT_NEAR(goblin->mass(), 0.594, 0.001);
}

TEST_F(PhysicsTest, AnArrowNeverPassesThroughAGoblin) {
    int hits = 0;
    space.onCollisionBegin(ARROW, GOBLIN, [&](const Collision& hit) {
        ++hits;
        space.removeBody(&hit.first);
    });
    for (int i = 0; i < 100; ++i) {
        // Shifts of 0.77 pixels spread the goblins over 76 pixels, more than the arrow's 44 a
        // frame, so its steps end at many different distances from the 20-pixel head.
        Body* goblin = addGoblin({200 + i * 0.77, 200}, i % 2 ? Motion::Locked : Motion::Free);
        Body* arrow = space.addBody({.position = {0, 212}, .allowRotation = false, .bullet = true, .kind = ARROW},
                                    {Outline::circle(3), {0.4, 1}});
        arrow->applyImpulse({30, 0});
        ASSERT_NEAR(arrow->velocity().x * FRAME, 44, 0.5);
        step(10);
        space.removeBody(goblin);
    }
    EXPECT_EQ(hits, 100);
}

TEST_F(PhysicsTest, ARockThatStaysOnAGoblinHitsItOnceEvenWhenItIsUnlocked) {
    std::vector<std::string_view> struck;
    space.onCollisionBegin(ROCK, GOBLIN, [&](const Collision& hit) {
        struck.push_back(hit.secondShape.type);
        // Unlocking changes how the goblin moves while the rock is still on it, which must not
        // begin a second contact.
        hit.second.setAllowMovement(true);
    });
    addGoblin({100, FLOOR_Y - 26}, Motion::Locked);
    addRock({110, 320}, 8, {2, 0});
    step(60);
    EXPECT_EQ(struck, std::vector<std::string_view>{"head"});
}

TEST_F(PhysicsTest, ACollisionIsPassedOverOnceOneOfItsBodiesHasBeenRemoved) {
    int hits = 0;
    space.onCollisionBegin(ROCK, GOBLIN, [&](const Collision& hit) {
        ++hits;
        space.removeBody(&hit.second);
    });
    const Handle<Body> goblin = addGoblin({100, 200}, Motion::Locked);
    // Each rock's centre is 17 pixels from the head's, less than the radii's 18, so both touch it
    // from the start and the second contact finds the goblin gone.
    addRock({93, 210});
    addRock({127, 210});
    step(3);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(goblin);
    EXPECT_EQ(space.bodyCount(), 3);
}

TEST_F(PhysicsTest, ARollingRockComesToRestAndIsStillTroddenOn) {
    Body* rock = addRock({0, FLOOR_Y - 8});
    rock->setVelocity({100, 0});
    const int frames = stepUntil([&] { return rock->isSleeping(); });
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 420);

    bool trodden = false;
    space.onCollisionBegin(ROCK, GOBLIN, [&](const Collision&) { trodden = true; });
    Body* goblin = addGoblin({rock->position().x - 60, FLOOR_Y - 26}, Motion::Locked);
    step(60);
    // The goblin moves half a pixel after each step, up to 60 in all, and has about 34 to go
    // before its head meets the rock.
    stepUntil([&] { return goblin->setPosition(goblin->position() + Point{0.5, 0}), trodden; }, 120);
    EXPECT_TRUE(trodden);
}

TEST(PhysicsTrayTest, TheFastestDieStaysInItsTrayAndComesToRest) {
    Space tray({0, 0}, 5);
    for (const Rect& wall : {Rect{-10, -10, 320, 10}, {-10, 200, 320, 10}, {-10, 0, 10, 200}, {300, 0, 10, 200}})
        tray.addBody({.motion = Motion::Static}, {.outline = {false, wall}});
    Body* die = tray.addBody({.position = {150, 100}}, {Outline::box(32, 32), {1, 1}});
    die->applyImpulse({4000, 3000});
    // 5000 / 1.024 = 4883 pixels a second is 81 a frame, eight times the thickness of a wall, so
    // checking end positions alone could let the die jump out.
    EXPECT_NEAR(die->velocity().length() * FRAME, 81, 1);
    for (int frame = 0; frame < 180; ++frame) {
        tray.step(FRAME);
        ASSERT_TRUE((Rect{0, 0, 300, 200}.contains(die->position()))) << frame;
    }
    EXPECT_TRUE(die->isSleeping());
}

} // namespace
