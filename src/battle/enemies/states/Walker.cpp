/*
 * Moves an enemy leg by leg: nothing more happens until _step reports arrival, and then a climber
 * at the top succeeds while any other walker gets its next leg from the virtual _nextLeg.
 */
#include "battle/enemies/states/Walker.h"

namespace {
constexpr int CLIMB_FRAMES = 6;
} // namespace

Walker::Walker(Enemy& enemy, std::string_view name) : State(enemy, name) {
    _takeControl(Footing::Floor);
    _walkTo(drawClimbX());
}

void Walker::Update() {
    if (_enemy.isStunned())
        _actStunned();
    else
        _act();
}

void Walker::_act() {
    if (!_step(_speed()))
        return;
    if (_climbing && _isAtTheTop())
        _enemy.succeeded();
    else
        _nextLeg();
}

void Walker::_climb() {
    _leaveFloor();
    _enemy.setNextPoint({_enemy.currPoint().x, Global::castleTopPoint()});
    _enemy.look().setAnimation(_enemy.costume(), "climbing", CLIMB_FRAMES,
                               toInt(_enemy.movementSpeed() * Global::CLIMB_FPS));
}

void Walker::_leaveFloor() {
    _climbing = true;
    _enemy.setTouchingFloor(false);
    _enemy.setIsWalking(false);
    _enemy.setIsClimbing(true);
}

void Walker::_climbTo(int x, int rise) {
    // Since y grows downward, max picks the lower point: with the top at 100, a rise of 50 from
    // 120 ends at 100, not 70.
    _enemy.setNextPoint({x, std::max(toInt(_enemy.currPoint().y) - rise, Global::castleTopPoint())});
}
