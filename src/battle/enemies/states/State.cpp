/*
 * Gives the states their shared tools: setting the enemy's movement flags, stepping its current
 * point toward the next, and showing its clips.
 */
#include "battle/enemies/states/State.h"

void State::Exit() {
    _enemy.look().removeExclamation();
}

void State::_takeControl(Footing footing) {
    _enemy.setIsPhysicsControlled(false);
    _enemy.setIsDead(false);
    _enemy.setIsClimbing(false);
    _enemy.setTouchingFloor(true);
    _enemy.setIsWalking(footing == Footing::Floor);
    _enemy.setIsFlying(footing == Footing::Air);
}

// Lands exactly on a point within one step, so it cannot overshoot: at speed 5, 3 pixels away
// arrives and 20 leaves 15.
bool State::_step(double speed) {
    Point& here = _enemy.currPoint();
    const Point way = _enemy.nextPoint() - here;
    const bool arrives = way.length() <= speed;
    here = arrives ? _enemy.nextPoint() : here + way.withLength(speed);
    return arrives;
}

void State::_show(std::string_view kind, int frames, int fps, Playback playback) {
    _enemy.look().setAnimation(_enemy.enemyType(), kind, frames, fps, playback);
}

int drawClimbX() {
    return Global::randomNumber(Global::castleClimbPointLeft(), Global::castleClimbPointRight());
}
