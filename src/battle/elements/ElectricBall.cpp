/*
 * Plots a straight, even glide from the start to the target in 90 frames, then announces its
 * arrival once and stops plotting. Only _currPoint moves here; the sprite itself is placed just
 * once, in the constructor.
 */
#include "battle/elements/ElectricBall.h"

#include "data/EventNames.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Clip.h"

namespace {

constexpr double FLIGHT_TIME = 90; // Frames.
constexpr int PULSE_FPS = 15;
// Runs up and back without repeating 1 or 4 at the turns, so neither is held for two frames when
// the pulse loops.
constexpr int PULSE[] = {1, 2, 3, 4, 3, 2};

} // namespace

ElectricBall::ElectricBall(double x, double y, double targetX, int targetY)
    : _currPoint{x, y}, _targetX(targetX), _step{(targetX - x) / FLIGHT_TIME, (targetY - y) / FLIGHT_TIME} {
    setPosition(_currPoint);
    setTouchable(false);
}

void ElectricBall::updateElectricBall() {
    _clip->advanceTime(Global::TIMEDELTA);
    if (_flyingUp)
        return;
    _currPoint = _currPoint + _step;
    // The sign of the step tells which side counts as past the target. From x 100 to 280 the step
    // is 2, and the ball arrives once x is 280 or more.
    const bool arrived = _step.x < 0 ? _currPoint.x <= _targetX : _currPoint.x >= _targetX;
    if (!arrived)
        return;
    _currPoint.x = _targetX;
    _flyingUp = true;
    dispatchEventWith(Global::EVENT_ELECTRICBALL_FLYUP, BUBBLES);
}

void ElectricBall::_init() {
    Clip::Frames frames;
    for (const int picture : PULSE)
        frames.push_back(&AssetStore::get().texture("weapons/electric-ball" + std::to_string(picture)));
    _clip = add<Clip>(std::move(frames), PULSE_FPS);
    centrePivot();
}
