/*
 * Lets Walker move first, then counts towards a shot on frames spent climbing below the top. From
 * 180, the warning comes after 120 such frames and the arrow 60 later; _startWaiting resets the
 * count for the next.
 */
#include "battle/enemies/states/StateClimbingArcher.h"

namespace {
constexpr int MAX_ARROWS_FIRED = 2;
constexpr int WARNING_FRAMES = 60;
} // namespace

void StateClimbingArcher::_act() {
    Walker::_act();
    if (!_isClimbing() || _isAtTheTop() || _arrowsFired == MAX_ARROWS_FIRED)
        return;
    if (--_arrowTimer == WARNING_FRAMES)
        _enemy.look().addExclamation();
    if (_arrowTimer > 0)
        return;
    _startWaiting();
    _enemy.requestTargetEvent();
    _enemy.setTargetAssigned(false);
    _enemy.fireArrow(_enemy.arrowStrength());
    ++_arrowsFired;
}

void StateClimbingArcher::_actStunned() {
    if (_arrowTimer <= WARNING_FRAMES)
        _startWaiting();
}

void StateClimbingArcher::_startWaiting() {
    _arrowTimer = ARROWTIMER_MAX;
    _enemy.look().removeExclamation();
}
