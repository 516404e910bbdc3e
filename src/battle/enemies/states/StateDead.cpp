/*
 * Leaves the fall to Falling and adds sideways running while the corpse burns, reversing whenever
 * _runTimer runs out.
 */
#include "battle/enemies/states/StateDead.h"

#include "data/Draws.h"

namespace {
constexpr double RUN_SPEED = 1;
constexpr IntPair RUN_TIME{100, 200}; // In hundredths of a second.
} // namespace

StateDead::StateDead(Enemy& enemy) : Falling(enemy, Global::STATE_DEAD, true) {
    enemy.setIsFlying(false);
}

void StateDead::Enter() {
    if (_enemy.isRunningAroundOnFire())
        _enemy.setIsPhysicsControlled(false);
    // _turn flips this at once, but the random sign still leaves either direction open.
    _runSpeed = drawSign() * RUN_SPEED;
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
    _runTimer = drawFrames(RUN_TIME);
    _runSpeed = -_runSpeed;
}
