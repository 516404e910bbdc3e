#include "battle/enemies/states/StateDead.h"

namespace {
constexpr double RUN_SPEED = 1;
constexpr int RUN_TIME_MIN = 100; // In hundredths of a second.
constexpr int RUN_TIME_MAX = 200;
} // namespace

StateDead::StateDead(Enemy& enemy) : Falling(enemy, Global::STATE_DEAD, true) {
    enemy.setIsFlying(false);
}

void StateDead::Enter() {
    if (_enemy.isRunningAroundOnFire())
        _enemy.setIsPhysicsControlled(false);
    _runSpeed = coinToss() ? RUN_SPEED : -RUN_SPEED;
    _turn();
}

void StateDead::Update() {
    Falling::Update();
    if (!_enemy.isRunningAroundOnFire())
        return;
    if (--_runTimer <= 0)
        _turn();
    _enemy.currPoint().x += _runSpeed;
}

void StateDead::_turn() {
    _runTimer = randomFrames(RUN_TIME_MIN, RUN_TIME_MAX);
    _runSpeed = -_runSpeed;
}
