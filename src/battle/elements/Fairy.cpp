/*
 * Steers the fairy through a run of randomly drawn legs, each with its own target, speed and
 * duration. The leg timer alone decides when the next leg starts, whether or not she has reached
 * her target. When the timer of the last leg runs out, she is marked for removal.
 */
#include "battle/elements/Fairy.h"

#include "data/Draws.h"
#include "data/Layout.h"
#include "data/Maths.h"
#include "data/Tuning.h"
#include "engine/display/Clip.h"

namespace {

constexpr int WING_FRAMES = 4;
constexpr int WING_FPS = 30;

constexpr IntPair WALL_LEGS{5, 7};
// A leg lasts this many frames; she hovers at its end if she is there early.
constexpr IntPair LEG_TIME{120, 180};
constexpr IntPair SPEED{6, 10}; // Pixels a frame.

constexpr int ENTRY_MARGIN = 50;
constexpr int LOWEST_Y = Global::FLOOR_Y - 30;
constexpr int EXIT_Y = -30;

} // namespace

void Fairy::updateFairy() {
    if (_legTimer > 0 && --_legTimer == 0) {
        if (_legsLeft > 0)
            _triggerNextPoint();
        else
            _readyForRemoval = true;
    }
    _moveToTargetPoint();
    _clip->advanceTime(Global::TIMEDELTA);
}

void Fairy::_init() {
    setTouchable(false);
    _currPoint.x = Global::randomNumber(-ENTRY_MARGIN, Global::stageW());
    _currPoint.y = -ENTRY_MARGIN;
    setPosition(_currPoint);
    // The extra leg is the way out. A draw of 5 gives 6: five targets at the wall, then the one
    // above the stage, for which the count reaches 0.
    _legsLeft = drawBetween(WALL_LEGS) + 1;
    _clip = add<Clip>("characters/fairy-anim", 1, WING_FRAMES, WING_FPS);
    _clip->centrePivot();
    _triggerNextPoint();
}

void Fairy::_triggerNextPoint() {
    const bool exiting = --_legsLeft == 0;
    _speed = drawBetween(SPEED);
    _targetPoint.x = Global::randomNumber(Global::castleWallLeft(), Global::castleWallRight());
    _targetPoint.y = exiting ? EXIT_Y : Global::randomNumber(LOWEST_Y, Global::castleTopPoint());
    _legTimer = drawBetween(LEG_TIME);
}

void Fairy::_moveToTargetPoint() {
    const Point way = _targetPoint - _currPoint;
    const double distance = way.length();
    // Landing exactly on the target avoids overshooting, and also keeps a distance of 0 out of the
    // division below. Otherwise, at speed 10 with 60 across and 80 down to go, she moves 6 and 8.
    if (distance <= _speed)
        _currPoint = _targetPoint;
    else
        _currPoint = {std::trunc(_currPoint.x + way.x * _speed / distance),
                      std::trunc(_currPoint.y + way.y * _speed / distance)};
}
