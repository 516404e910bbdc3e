/*
 * Sets a horse on the road ahead of the coach's back edge, keeps it galloping, and slides it off
 * to the right once it bolts.
 */
#include "minigames/travelling/Horse.h"

#include "data/Layout.h"
#include "data/Tuning.h"
#include "minigames/travelling/Journey.h"

namespace {

constexpr int FRAMES = 12;
constexpr int HOOVES_ABOVE_FLOOR = 3;

} // namespace

struct Horse::Gait {
    int x; // From the back of the coach.
    int fps;
    int firstFrame;
    double brightness;
    int runawaySpeed; // Pixels a frame.
};

// The horses start 6 frames apart in a cycle of 12, half a gallop, and their different frame rates
// keep shifting that gap.
Horse::Horse(Side side)
    : Horse(side == Side::Far ? Gait{.x = 110, .fps = 35, .firstFrame = 0, .brightness = -0.1, .runawaySpeed = 2}
                              : Gait{.x = 105, .fps = 40, .firstFrame = 6, .brightness = 0, .runawaySpeed = 3}) {}

Horse::Horse(const Gait& gait)
    : Clip("minigames/travelling-horsegallop", 1, FRAMES, gait.fps), _runawaySpeed(gait.runawaySpeed) {
    setPosition(Journey::coachBox().x + gait.x, Journey::FLOOR_Y - height() - HOOVES_ABOVE_FLOOR);
    setCurrentFrame(gait.firstFrame);
    setBrightness(gait.brightness);
}

void Horse::update() {
    advanceTime(Global::TIMEDELTA);
    // It stops moving once it is a full width past the right edge.
    if (_bolting && x() < Global::stageW() + width())
        setX(x() + _runawaySpeed);
}
