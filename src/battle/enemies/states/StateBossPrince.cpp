/*
 * Drives the Prince through a chain of acts, at most one _perform call a frame. _begin enters an
 * act with zero velocity and sets or clears the tantrum flag; _pause and the later steps of the
 * leap assign _act directly and so leave both alone. _pauseTimer and _bounceTimer are counted in
 * Update and stand still during a stun, while _actTimer belongs to the running act. _angry
 * outlives the acts and is cleared when he takes a flag.
 */
#include "battle/enemies/states/StateBossPrince.h"

#include "data/Draws.h"
#include "services/Audio.h"

namespace {

constexpr double GRAVITY = 0.5;
constexpr double DIVE_SPEED = 10;
constexpr double JUMP_FORCE = 10;
constexpr double BOUNCE_XVEL = 1.5;
constexpr double FLYUP_SPEED = 20;
constexpr double FLYDOWN_SPEED = 30;
constexpr int ANGRY_BOUNCE_FACTOR = 2;
constexpr int ANGRY_SIDEWAYS_FACTOR_MAX = 4;
constexpr int ANGRY_CLIMB_FACTOR = 3;

constexpr Point ENTRANCE{-10, 50}; // From the top middle of the stage.
constexpr int LEAP_Y = -100;
constexpr int LANDING_HEIGHT = 2;
constexpr int LEFT_WALL_MARGIN = 60;
constexpr int RIGHT_WALL_MARGIN = 120;

// In frames.
constexpr int DIVE_PAUSE = 75;
constexpr int REJOICE_PAUSE = 120;
constexpr int TANTRUM_TIMER = 120;
constexpr IntPair BOUNCETIMER{120, 240};
constexpr int BOUNCE_CLIP_FRAMES = 7;

// In hundredths of a second.
constexpr IntPair HUGELEAP_DELAY{200, 400};
constexpr IntPair SLAMDOWN_DELAY{80, 200};

// How far each landing shakes the ground.
constexpr int DIVE_SHAKE = 16;
constexpr int LEAP_SHAKE = 15;
constexpr int DROP_SHAKE = 10;
constexpr int ANGRY_BOUNCE_SHAKE = 8;
constexpr int BOUNCE_SHAKE = 5;

// He keeps to the stretch of wall between these.
int leftBound() {
    return Global::castleWallLeft() + LEFT_WALL_MARGIN;
}

int rightBound() {
    return Global::castleWallRight() - RIGHT_WALL_MARGIN;
}

} // namespace

// The dive needs its starting speed of 10 here, as _begin would reset it to zero.
StateBossPrince::StateBossPrince(Enemy& enemy) : State(enemy, Global::STATE_BOSS_PRINCE), _velocity{0, DIVE_SPEED} {
    _takeControl(Footing::Floor);
    enemy.currPoint() = Point{Global::stageCentre(), 0} + ENTRANCE;
    _showFlying(false);
}

void StateBossPrince::Update() {
    const bool stunned = _enemy.isStunned();
    // Entering the stun zeroes his speed, so even a leap or climb turns into a fall from rest.
    if (stunned && _act != Act::Stunned) {
        Audio::playSFX(Audio::SFX_BURP);
        _begin(Act::Stunned);
    } else {
        _perform();
    }
    // Even stunned he falls by his own weight, not by physics.
    _enemy.setIsPhysicsControlled(false);
    if (stunned)
        return;
    // A stun only holds a pause up: when it runs out it cuts short the tantrum that followed.
    if (_pauseTimer > 0 && --_pauseTimer == 0)
        _startBouncing();
    if (_bounceTimer > 0)
        --_bounceTimer;
}

void StateBossPrince::_begin(Act act) {
    _act = act;
    _velocity = {};
    // LeapUp keeps the flag raised, and since WaitAbove, SlamDown and Recover bypass _begin it
    // stays up until the climb starts or a stun comes in.
    _enemy.setTantrum(act == Act::Tantrum || act == Act::LeapUp);
}

void StateBossPrince::_perform() {
    switch (_act) {
    case Act::Pause: return;
    case Act::DiveIn: return _diveIn();
    case Act::BounceAround: return _bounceAround();
    case Act::Climb: return _climb();
    case Act::DropBack: return _dropBack();
    case Act::Stunned: return _sitOutStun();
    case Act::Tantrum:
        if (--_actTimer == 0)
            _endTantrum();
        return;
    case Act::LeapUp:
    case Act::WaitAbove:
    case Act::SlamDown:
    case Act::Recover: return _hugeLeap();
    }
}

void StateBossPrince::_pause(int frames) {
    _enemy.setYToFloor();
    _act = Act::Pause;
    _pauseTimer = frames;
}

void StateBossPrince::_diveIn() {
    _fall();
    if (_enemy.currPoint().y < _enemy.floorYPos())
        return;
    Audio::playSFX(Audio::SFX_SLAMBIG);
    _enemy.slamGround(DIVE_SHAKE);
    _show("slamdown", 2, 10);
    _pause(DIVE_PAUSE);
}

void StateBossPrince::_startBouncing() {
    _begin(Act::BounceAround);
    _bounceCount = 0;
    _bounceTimer = drawBetween(BOUNCETIMER);
    _velocity.x = drawSign() * BOUNCE_XVEL;
}

void StateBossPrince::_bounceAround() {
    const int haste = _angry ? ANGRY_BOUNCE_FACTOR : 1;
    const int sideways = _angry ? Global::randomNumber(1, ANGRY_SIDEWAYS_FACTOR_MAX) : 1;
    // Anger doubles both the gain in speed and the distance moved with it. From a jump of 10, a
    // calm hop gains 0.5 a frame and rises 95 in 20 frames; an angry one gains 1 and rises 90 in
    // 10, so it is about as high but twice as quick.
    _velocity.y += GRAVITY * haste;
    _enemy.currPoint() = _enemy.currPoint() + Point{_velocity.x * sideways, _velocity.y * haste};
    if (_isDown())
        _landBounce();
    else if (_flyingAnimTimer > 0 && --_flyingAnimTimer == 0)
        _showFlying(_angry);
}

void StateBossPrince::_landBounce() {
    // The first landing is only his pushing off from the floor.
    if (++_bounceCount > 1) {
        Audio::playSFX(Audio::SFX_SLAMSMALL);
        Audio::playSFX(Audio::SFX_FART);
        _enemy.slamGround(_angry ? ANGRY_BOUNCE_SHAKE : BOUNCE_SHAKE);
    }
    const double x = _enemy.currPoint().x;
    // The direction is set, not reversed, so landing twice beyond a bound still sends him inward.
    if (x <= leftBound())
        _velocity.x = BOUNCE_XVEL;
    if (x >= rightBound())
        _velocity.x = -BOUNCE_XVEL;

    _enemy.setYToFloor();
    // Once the timer is out, a coin toss at each landing within the bounds decides whether he
    // climbs; otherwise he hops again.
    if (_bounceTimer == 0 && coinToss() && x >= leftBound() && x <= rightBound()) {
        _startClimb();
        return;
    }
    _velocity.y = -JUMP_FORCE;
    _show(_angry ? "bounce-angry" : "bounce", 3, 30, Playback::OnceFromStart);
    _flyingAnimTimer = BOUNCE_CLIP_FRAMES;
}

void StateBossPrince::_startClimb() {
    _begin(Act::Climb);
    _show("climbing", 6, 15);
}

void StateBossPrince::_climb() {
    _enemy.currPoint().y -= _enemy.movementSpeed() * (_angry ? ANGRY_CLIMB_FACTOR : 1);
    if (!_isAtTheTop())
        return;
    _enemy.snatchFlag();
    _angry = false;
    _showFlying(false);
    _begin(Act::DropBack);
}

void StateBossPrince::_dropBack() {
    _fall();
    if (!_isDown())
        return;
    Audio::playSFX(Audio::SFX_SLAMSMALL);
    _enemy.slamGround(DROP_SHAKE);
    Audio::playSFX(Audio::SFX_RASPBERRY);
    _show("rejoice", 17, 15, Playback::OnceFromStart);
    _pause(REJOICE_PAUSE);
}

void StateBossPrince::_sitOutStun() {
    // He falls to the floor first even when the stun ends in mid-air, so the tantrum starts on the
    // ground.
    if (!_isDown()) {
        _fall();
        return;
    }
    _enemy.setYToFloor();
    if (_enemy.isStunned())
        return;
    _begin(Act::Tantrum);
    _actTimer = TANTRUM_TIMER;
}

void StateBossPrince::_endTantrum() {
    // The first tantrum finds him calm and makes him angry; a leap can follow only from a later
    // one, thrown before he takes a flag.
    if (_angry && coinToss()) {
        _begin(Act::LeapUp);
        _enemy.setNextPoint({_enemy.currPoint().x, LEAP_Y});
        _showFlying(true);
    } else {
        _angry = true;
        _startBouncing();
    }
}

void StateBossPrince::_hugeLeap() {
    if (_act == Act::LeapUp) {
        if (!_step(FLYUP_SPEED))
            return;
        _act = Act::WaitAbove;
        _actTimer = drawWholeSeconds(HUGELEAP_DELAY);
        _enemy.setNextPoint({Global::randomNumber(leftBound(), rightBound()), _enemy.floorYPos()});
    } else if (_act == Act::WaitAbove) {
        if (--_actTimer <= 0)
            _act = Act::SlamDown;
    } else if (_act == Act::SlamDown && _step(FLYDOWN_SPEED)) {
        Audio::playSFX(Audio::SFX_SLAMBIG);
        _enemy.slamGround(LEAP_SHAKE);
        _show("slamdown-angry", 2, 10);
        _act = Act::Recover;
        _actTimer = drawWholeSeconds(SLAMDOWN_DELAY);
    }
    // Standing outside the chain, this already takes one frame off the wait in the frame he lands.
    if (_act == Act::Recover && --_actTimer <= 0)
        _startClimb();
}

void StateBossPrince::_fall() {
    _velocity.y += GRAVITY;
    _enemy.currPoint().y = std::min<double>(_enemy.currPoint().y + _velocity.y, _enemy.floorYPos());
}

bool StateBossPrince::_isDown() const {
    // Within 2 of the floor counts as landed; a hop may also overshoot it, and _landBounce then
    // puts him back.
    return _enemy.currPoint().y >= _enemy.floorYPos() - LANDING_HEIGHT;
}

void StateBossPrince::_showFlying(bool angry) {
    _show(angry ? "flying-angry" : "flying", 4, angry ? 30 : 20);
}
