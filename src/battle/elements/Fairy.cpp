#include "battle/elements/Fairy.h"

#include "data/Layout.h"
#include "data/Maths.h"
#include "data/Tuning.h"
#include "engine/display/Clip.h"

namespace {

constexpr int WING_FRAMES = 4;
constexpr int WING_FPS = 30;

constexpr int MIN_WALL_LEGS = 5;
constexpr int MAX_WALL_LEGS = 7;
// A leg lasts this many frames; she hovers at its end if she is there early.
constexpr int MIN_LEG_TIME = 120;
constexpr int MAX_LEG_TIME = 180;
constexpr int MIN_SPEED = 6; // Pixels a frame.
constexpr int MAX_SPEED = 10;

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
    _legsLeft = Global::randomNumber(MIN_WALL_LEGS, MAX_WALL_LEGS) + 1;
    _clip = add<Clip>("characters/fairy-anim", 1, WING_FRAMES, WING_FPS);
    _clip->centrePivot();
    _triggerNextPoint();
}

void Fairy::_triggerNextPoint() {
    const bool exiting = --_legsLeft == 0;
    _speed = Global::randomNumber(MIN_SPEED, MAX_SPEED);
    _targetPoint.x = Global::randomNumber(Global::castleWallLeft(), Global::castleWallRight());
    _targetPoint.y = exiting ? EXIT_Y : Global::randomNumber(LOWEST_Y, Global::castleTopPoint());
    _legTimer = Global::randomNumber(MIN_LEG_TIME, MAX_LEG_TIME);
}

void Fairy::_moveToTargetPoint() {
    const Point way = _targetPoint - _currPoint;
    const double distance = way.length();
    if (distance <= _speed)
        _currPoint = _targetPoint;
    else
        _currPoint = {std::trunc(_currPoint.x + way.x * _speed / distance),
                      std::trunc(_currPoint.y + way.y * _speed / distance)};
}
