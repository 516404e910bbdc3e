/*
 * Fixes the walk target and the leap's speed at construction, then passes from Walker to a
 * countdown, to the leap, and back to Walker for the climb. _waitTimer and the flying flag tell
 * _act which part is running, so _leap must clear the flag before Walker can take over.
 */
#include "battle/enemies/states/StateLauncher.h"

#include "data/Draws.h"

namespace {
constexpr double GRAVITY = 0.2;
constexpr int WAIT_FRAMES = 60;
constexpr int LEAP_X_MIN = 50; // In hundredths of a pixel a frame.
constexpr int LEAP_X_MAX = 300;
constexpr IntPair LEAP_Y{550, 624};
constexpr int LOOK_AHEAD = 300; // Beyond any leap, so that it faces the way it flies.
} // namespace

StateLauncher::StateLauncher(Enemy& enemy) : Walker(enemy, Global::STATE_NORMAL) {
    const bool fromLeft = enemy.currPoint().x < 0;
    const int middle = (Global::castleWallLeft() + Global::castleWallRight()) / 2;
    _walkTo(fromLeft ? Global::randomNumber(Global::castleWallLeft(), middle)
                     : Global::randomNumber(middle, Global::castleWallRight()));
    _leapSpeed.x =
        (fromLeft ? Global::randomNumber(LEAP_X_MIN, LEAP_X_MAX) : -Global::randomNumber(LEAP_X_MIN, LEAP_X_MAX - 1)) /
        100.0;
    _leapSpeed.y = -drawHundredths(LEAP_Y);
    enemy.showWalk(enemy.costume());
}

void StateLauncher::_act() {
    if (_waitTimer > 0) {
        if (--_waitTimer == 0)
            _launch();
    } else if (_enemy.isFlying()) {
        _leap();
    } else {
        Walker::_act();
    }
}

void StateLauncher::_nextLeg() {
    _waitTimer = WAIT_FRAMES;
    _show("prelaunch", 2, 30);
}

void StateLauncher::_launch() {
    _takeControl(Footing::Air);
    _enemy.setTouchingFloor(false);
    // The longest leap covers 3 a frame for 32 frames, or 96, well short of the 300.
    _walkTo(_enemy.currPoint().x + std::copysign(LOOK_AHEAD, _leapSpeed.x));
    _show("leap", 4, 30);
}

void StateLauncher::_leap() {
    _enemy.currPoint() = _enemy.currPoint() + _leapSpeed;
    _leapSpeed.y += GRAVITY;
    // An upward speed of 5.5 shrinks by 0.2 a frame and is gone after 28 frames, about 78 up,
    // where the climb starts.
    if (_leapSpeed.y < 0)
        return;
    _enemy.setIsFlying(false);
    _climb();
}
