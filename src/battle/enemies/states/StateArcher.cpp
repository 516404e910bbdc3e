/*
 * Steps an archer through walking, aiming and following through. _act hands over to Walker while
 * walking; in the other two phases it counts _timer down and acts when the count ends. _nextLeg
 * starts an aim, _shoot raises the arrow count, and _moveOn reads that count to pick the next
 * destination, so the count must change before it runs.
 */
#include "battle/enemies/states/StateArcher.h"

#include "data/Draws.h"

namespace {
constexpr int MAX_ARROWS = 2;
constexpr int POST_FIREBOW_DELAY = 15; // Frames after the shot's own.
constexpr int EXIT_MARGIN = 30;
} // namespace

StateArcher::StateArcher(Enemy& enemy, std::string_view name) : Walker(enemy, name), _fps(enemy.walkFps()) {
    enemy.setTargetAssigned(false);
    _showWalk();
}

bool StateArcher::_doneFiringArrows() const {
    return _noOfArrowsShot >= MAX_ARROWS;
}

void StateArcher::_act() {
    if (_phase == Phase::Walking) {
        Walker::_act();
    } else if (--_timer > 0) {
        // The 15 set by _shoot returns here on 14 frames and ends the follow-through on the
        // fifteenth.
        return;
    } else if (_phase == Phase::Telegraphing) {
        _shoot();
    } else {
        _enemy.bow().removeBowAnim();
        _showWalk();
        _moveOn();
    }
}

void StateArcher::_actStunned() {
    if (_phase == Phase::Walking)
        return;
    _enemy.look().removeExclamation();
    _moveOn();
}

void StateArcher::_nextLeg() {
    if (_doneFiringArrows()) {
        _enemy.targetWalkedOffScreen();
        return;
    }
    _enemy.requestTargetEvent();
    _enemy.setTargetAssigned(false);
    _enemy.look().setAnimation(_enemy.archerCostume(), "aim", 1, _fps);
    _enemy.bow().addBowAnim();
    _enemy.look().addExclamation();
    _phase = Phase::Telegraphing;
    _timer = _enemy.telegraphFrames();
}

void StateArcher::_shoot() {
    _enemy.bow().fireBow();
    _enemy.fireArrow(_enemy.arrowStrength());
    _enemy.look().removeExclamation();
    ++_noOfArrowsShot;
    _phase = Phase::FollowingThrough;
    _timer = POST_FIREBOW_DELAY;
}

void StateArcher::_moveOn() {
    _phase = Phase::Walking;
    // After the second arrow it heads 30 beyond either stage edge, and the _nextLeg that follows
    // reports it gone instead of aiming.
    if (_doneFiringArrows())
        _walkTo(coinToss() ? -EXIT_MARGIN : Global::stageW() + EXIT_MARGIN);
    else
        _walkTo(drawClimbX());
}

void StateArcher::_showWalk() {
    _enemy.look().setAnimation(_enemy.archerCostume(), "walk", Global::DEFAULT_ANIM_FRAMES, _fps);
}
