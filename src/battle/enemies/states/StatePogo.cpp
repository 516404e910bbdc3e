/*
 * Hops in two modes: along the wall until _bounceAlongTimer runs out and a landing lets it stop,
 * then straight up with a growing _jumpForce. _fly applies gravity and reports a landing, which
 * _jump answers by putting it back on the floor and pushing off.
 */
#include "battle/enemies/states/StatePogo.h"

#include "data/Draws.h"
#include "services/Audio.h"

namespace {
constexpr double GRAVITY = 0.15;
constexpr double INITIAL_JUMPFORCE = 1.5;
constexpr double ADDITIONAL_JUMPFORCE = 1;
constexpr IntPair HOPPING_TIME{6, 12}; // Seconds of hopping along.
constexpr int LANDING_HEIGHT = 2;
constexpr double LANDING_PACE = 0.25; // The share of its sideways speed that it keeps in a frame on the floor.
constexpr double SLOWED_PACE = 0.5;
} // namespace

StatePogo::StatePogo(Enemy& enemy)
    : State(enemy, Global::STATE_POGO), _jumpForce(INITIAL_JUMPFORCE),
      _bounceAlongTimer(drawBetween(HOPPING_TIME) * Global::STAGE_FPS) {
    _takeControl(Footing::Floor);
    _show("bounce", 8, 30, Playback::OnceFromStart);
}

void StatePogo::Update() {
    if (_enemy.isStunned())
        _drop();
    else if (_bouncingUp)
        _bounceUp();
    else
        _bounceAlong();
}

void StatePogo::_drop() {
    // A stun undoes the force it has built up, but _bouncingUp stays, so it starts over on the
    // same spot.
    _jumpForce = INITIAL_JUMPFORCE;
    _enemy.setIsPhysicsControlled(false);
    double& y = _enemy.currPoint().y;
    if (y >= _enemy.floorYPos())
        return;
    _fly();
    y = std::min<double>(y, _enemy.floorYPos());
}

void StatePogo::_bounceAlong() {
    const int left = Global::castleClimbPointLeft();
    const int right = Global::castleClimbPointRight();
    const double stride = _velocity.x * (_enemy.isSlowedDown() ? SLOWED_PACE : 1);
    double& x = _enemy.currPoint().x;
    if (_fly()) {
        // Set before _jump, so that the first jump upwards already raises the force for the next
        // one.
        _bouncingUp = _bounceAlongTimer == 0 && x >= left && x <= right && coinToss();
        _jump();
        if (_bouncingUp)
            return;
        x += stride * LANDING_PACE;
        // Sideways speed is 0 at first; a landing at or beyond an edge gives it, aimed at the far
        // edge.
        if (x >= right || x <= left)
            _headFor(x >= right ? left : right);
    } else {
        x += stride;
    }
    if (_bounceAlongTimer > 0)
        --_bounceAlongTimer;
}

void StatePogo::_bounceUp() {
    if (_fly())
        _jump();
    if (_isAtTheTop())
        _enemy.succeeded();
}

bool StatePogo::_fly() {
    _velocity.y += GRAVITY;
    _enemy.currPoint().y += _velocity.y;
    // From rest on the floor the first push gives 0.15 - 1.5 = -1.35. The next frame rises just
    // 1.2, within the landing height of 2, so a second push makes it -2.7 and it gets away.
    return _enemy.currPoint().y >= _enemy.floorYPos() - LANDING_HEIGHT;
}

void StatePogo::_jump() {
    _enemy.setYToFloor();
    // The spring must first take up the speed of the landing, hence the little stutter between hops.
    _velocity.y -= _jumpForce;
    _enemy.look().playMainAnim();
    Audio::playSFX(Audio::SFX_POGOBOUNCE);
    // The pushes grow as 1.5, 2.5, 3.5, or by half as much while slowed.
    if (_bouncingUp)
        _jumpForce += ADDITIONAL_JUMPFORCE * (_enemy.isSlowedDown() ? SLOWED_PACE : 1);
}

void StatePogo::_headFor(int x) {
    _enemy.setNextPoint({x, _enemy.floorYPos()});
    _velocity.x = std::copysign(_enemy.movementSpeed(), x - _enemy.currPoint().x);
}
