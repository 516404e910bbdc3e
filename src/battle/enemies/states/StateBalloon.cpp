/*
 * Flies a slanting course made of legs: whenever _step reports the current point reached, Update
 * flips the direction and sets a new point 50 higher. Success is tested every frame, not just at
 * the turns.
 */
#include "battle/enemies/states/StateBalloon.h"

namespace {
constexpr int START_HEIGHT = 20;
constexpr int YDIST_STEP = 50;
constexpr int LEFT_TURN = 70; // From the castle's left edge.
constexpr int RIGHT_TURN = 330;
} // namespace

// An enemy that starts left of the stage has a negative x and so heads right first.
StateBalloon::StateBalloon(Enemy& enemy) : State(enemy, Global::STATE_BALLOON), _facingLeft(enemy.currPoint().x >= 0) {
    _takeControl(Footing::Air);
    enemy.currPoint().y -= START_HEIGHT;
    const int farEnd = _facingLeft ? Global::castleClimbPointLeft() : Global::castleClimbPointRight();
    enemy.setNextPoint({farEnd, enemy.currPoint().y - YDIST_STEP});
    _show("fly", 13, 10);
}

void StateBalloon::Update() {
    if (_step(_enemy.movementSpeed())) {
        _facingLeft = !_facingLeft;
        const int turn = Global::castleX() + (_facingLeft ? LEFT_TURN : RIGHT_TURN);
        _enemy.setNextPoint({turn, _enemy.currPoint().y - YDIST_STEP});
    }
    if (_isAtTheTop())
        _enemy.succeeded();
}
