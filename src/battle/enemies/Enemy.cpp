/*
 * Keeps one enemy's health, timers, points and type, and turns what befalls it into new states,
 * clips and events. Each frame the state steers first, then the timers and any cast run down, and
 * last the pictures move on. Two rows of numbers are at work: the present type's, which a raised
 * corpse swaps, and the birth type's, which sets body height and immunities and stays. Changes of
 * state come last in their methods, after the bow, device and costume flags are settled.
 */
#include "battle/enemies/Enemy.h"

#include "battle/enemies/states/StateArcher.h"
#include "battle/enemies/states/StateDead.h"
#include "battle/enemies/states/StateFallingLive.h"
#include "battle/enemies/states/StateNormal.h"
#include "data/Draws.h"
#include "data/Events.h"
#include "engine/core/Trace.h"
#include "services/Audio.h"

namespace {
constexpr int SPAWN_MARGIN = 20;       // Beyond the edge of the stage.
constexpr IntPair BURN_TIME{300, 400}; // In hundredths of a second.
constexpr int CAST_FRAMES = 90;
constexpr int SPELL_FRAME = 10; // The spell leaves the staff this far into a cast.
} // namespace

// The look and the bow are given the birth row, so their measurements stay the same when the type
// changes.
Enemy::Enemy(std::string_view type, std::string_view startSide, int id, bool triggeredByScript)
    : _id(id), _startSide(startSide), _birthRow(Global::enemy(type)), _brain(*this), _look(*this, _birthRow),
      _bow(*this, _birthRow), _floatationDeviceLife(_birthRow.floatationDeviceLife) {
    _setType(type);
    if (triggeredByScript && type == Global::ENEMYTYPE_TREASURE)
        _gems = 0;
}

// The body clip is built first because its width sets the start on the left: a body 50 wide begins
// at -70, wholly out of sight. On the right the margin is enough, as points are top left corners.
void Enemy::_init() {
    setTouchable(false);
    _look.build();
    _currPoint = {_startSide == Global::SIDE_L ? -_look.body().width() - SPAWN_MARGIN : Global::stageW() + SPAWN_MARGIN,
                  floorYPos()};
    _nextPoint = _currPoint;
}

void Enemy::_setType(std::string_view type) {
    _type = type;
    _row = &Global::enemy(type);
    _health = _row->health;
    _gems = _row->gems;
}

void Enemy::updateEnemy() {
    _brain.updateCurrentState();
    // The state may have sent an event that removed the enemy, and then the rest of the frame is
    // skipped.
    if (!isAlive())
        return;
    _updateTimers();
    _updateCast();
    // A cast holds the facing, and a next point straight above or below leaves it as it was.
    if (!isCastingZombie() && _currPoint.x != _nextPoint.x)
        _facingLeft = _currPoint.x > _nextPoint.x;
    setAlpha(_corpse.isHidden() ? 0 : 1);
    _look.update();
    _bow.update();
}

// Each flag is tested before its count is lowered, so an idle timer does not drift below zero. A
// timer at 1 ends in this update.
void Enemy::_updateTimers() {
    if (_isStunned && --_stunTimer <= 0)
        _wake();
    if (_isSlowedDown && --_slowTimer <= 0)
        _endSlow();
    if (_onFire && --_burnTimer <= 0)
        _burnOut();
    _corpse.update();
}

int Enemy::telegraphFrames() const {
    return toInt(Global::STAGE_FPS * _row->telegraphTime);
}

void Enemy::setYToFloor() {
    _currPoint.y = floorYPos();
    _touchingFloor = true;
}

double Enemy::movementSpeed() const {
    return (_isClimbing ? _row->climbSpeed : _row->speed) * _movementSpeedMultiplier;
}

// Borrows the normal goblin's pictures as well as the state, while changeToHelmet changes the
// state alone. The flag is set first, so that costume() already gives the new answer while the
// state is built.
void Enemy::changeToNormal() {
    if (currState() == Global::STATE_NORMAL)
        return;
    _changedToNormal = true;
    changeToHelmet();
}

void Enemy::changeToHelmet() {
    if (currState() != Global::STATE_NORMAL)
        _brain.changeState(std::make_shared<StateNormal>(*this));
}

void Enemy::changeToArcher() {
    if (currState() == Global::STATE_ARCHER)
        return;
    _bow.removeBowAnim();
    _changedToArcher = true;
    _brain.changeState(std::make_shared<StateArcher>(*this));
}

// The blow is compared with the health before it is taken off: at 3 health, 5 is hard and 3 is
// not. Once set, the flag stays until the corpse is raised.
void Enemy::damageHealth(int amount) {
    _hitHard = _hitHard || amount > _health;
    _health = std::max(_health - amount, 0);
}

void Enemy::kill() {
    _bow.removeBowAnim();
    _look.removeFloatationDevice();
    _look.removePilotAnimation();
    _brain.changeState(std::make_shared<StateDead>(*this));
}

bool Enemy::_resistsEffects() const {
    return _isFlying || _isDead || _tantrum;
}

// Measured from the birth row: with 100 health at birth and a phase of 40, it is past at 60.
bool Enemy::isPastPhase1() const {
    return _health <= _birthRow.health - _birthRow.boss.phase1Strength;
}

void Enemy::stun(int seconds) {
    // The King is the one flyer that can be stunned, once his dome is gone. He hangs where he is.
    if (_type == Global::ENEMY_BOSSTYPE_KING) {
        if (_isDead || !isPastPhase1())
            return;
        seconds = _row->boss.stunTime;
    } else {
        if (_resistsEffects() || _birthRow.stunProof)
            return;
        // Bosses have their own length for the default stun; any other length is kept as given.
        if (isBoss() && seconds == Global::DEFAULT_STUN_TIME)
            seconds = _row->boss.stunTime;
        _isPhysicsControlled = true;
    }
    _isStunned = true;
    _stunTimer += seconds * Global::STAGE_FPS;
    _bow.removeBowAnim();
    _look.showStunned();
}

void Enemy::_wake() {
    // Waking ends a cast, and the necromancer walks on.
    if (isCastingZombie())
        _look.showWalkOnceAwake();
    // This must come after the cast check, because it clears the cast timer. It must also follow
    // showWalkOnceAwake, which has to see the stun still on to leave the walk for showAwake.
    resetStun();
    _look.showAwake();
}

void Enemy::resetStun() {
    _isStunned = false;
    _stunTimer = 0;
    _isPhysicsControlled = false;
    _castZombieTimer = 0;
}

// Times add up but multipliers do not: 0.5 after 0.8 gives 0.5, not 0.4, for all the time left.
void Enemy::slowDown(int seconds, double multiplier) {
    if (_resistsEffects() || _birthRow.slowProof)
        return;
    _isSlowedDown = true;
    _slowTimer += seconds * Global::STAGE_FPS;
    _movementSpeedMultiplier = multiplier;
}

void Enemy::_endSlow() {
    _isSlowedDown = false;
    _slowTimer = 0;
    _movementSpeedMultiplier = 1;
}

// Works once until the corpse is raised, so a second call cannot restart the timer.
void Enemy::burn() {
    if (_onFire || _burnComplete)
        return;
    _onFire = _hasBeenSetOnFire = true;
    _burnTimer = drawFrames(BURN_TIME);
    _bow.removeBowAnim();
    _look.showBurning();
    Audio::playSFX(Audio::SFX_GOBLINSETONFIRE);
}

void Enemy::_burnOut() {
    _onFire = _isRunningAroundOnFire = false;
    _burnComplete = true;
    _look.showBurnt();
    onCorpseSleep();
}

void Enemy::showCorpseLanding() {
    _look.setAnimation(costume(), "hitfloordead", 3, 20, Playback::Once);
}

void Enemy::onCorpseSleep() {
    if (_isDead)
        _corpse.startCountDown();
}

// A fresh timer is needed because stopCountDown leaves flashing under way, and the alpha is
// restored in case the corpse was hidden at that moment. The costume flags are cleared so that
// costume() gives the zombie's own. The type is set before the state is built, as it swaps the row
// that speed and health come from.
void Enemy::turnIntoZombie() {
    _corpse = {};
    setAlpha(1);
    _onFire = _isRunningAroundOnFire = _burnComplete = false;
    _hitHard = _targetAssigned = false;
    _changedToNormal = _changedToArcher = false;
    resetStun();
    _endSlow();
    // The spell may have caught the corpse in the air, and nothing walks there.
    _currPoint = {x(), floorYPos()};
    _setType(Global::ENEMYTYPE_ZOMBIE);
    Audio::playSFX(Audio::SFX_TURNINTOZOMBIE);
    _brain.changeState(std::make_shared<StateNormal>(*this));
}

// Short of the last blow, only a propeller shows damage. The last one removes the picture but does
// not itself start the fall.
void Enemy::damageFloatationDevice(int amount) {
    _floatationDeviceLife = std::max(_floatationDeviceLife - amount, 0);
    if (_floatationDeviceLife == 0)
        _look.removeFloatationDevice();
    else if (floatationDevice() == Global::FLOATATIONDEVICETYPE_PROPELLER)
        _look.breakPropeller();
}

void Enemy::fall() {
    _bow.removeBowAnim();
    _look.removeFloatationDevice();
    _brain.changeState(std::make_shared<StateFallingLive>(*this));
}

void Enemy::assignTarget(double x, int y) {
    _targetPoint = Point{x, y};
    _targetAssigned = true;
    _bow.calcArrowAngle();
}

void Enemy::castZombie() {
    if (!_canCast)
        return;
    _canCast = false;
    _castZombieTimer = CAST_FRAMES;
    _look.setAnimation(_type, "cast", 8, 30, Playback::Once);
    Audio::playSFX(Audio::SFX_NECROMANCER_CASTMAGIC);
}

void Enemy::_updateCast() {
    if (!isCastingZombie())
        return;
    --_castZombieTimer;
    // The count starts at 90, so 80 is reached on the tenth update.
    if (_castZombieTimer == CAST_FRAMES - SPELL_FRAME) {
        trace("Enemy - Necromancer add spell");
        dispatchEventWith(Global::EVENT_ADD_ZOMBIE_SPELL, BUBBLES);
    }
    if (_castZombieTimer == 0)
        _look.showWalkOnceAwake();
}

void Enemy::paratrooperLanded() {
    _isFlying = false;
    dispatchEventWith(Global::EVENT_ENEMY_LANDED, BUBBLES);
}

void Enemy::fireArrow(int strength) {
    dispatchEventWith(Global::EVENT_ENEMY_FIRE_ARROW, BUBBLES, EnemyArrowData{strength});
}

void Enemy::fireElectricBallAtFlag(int count) {
    dispatchEventWith(Global::EVENT_ENEMY_FIREELECTRICBALLATFLAG, BUBBLES, ElectricBallData{count});
}

void Enemy::slamGround(double amount) {
    dispatchEventWith(Global::EVENT_GROUNDSHAKE, BUBBLES, GroundShakeData{amount});
}

void Enemy::kingSmashGlassDome() {
    _bossKingGlassSmashed = true;
    dispatchEventWith(Global::EVENT_GOBLINKING_GLASSSMASH, BUBBLES);
}

// The view may point into _type, so it must not be kept across a change of type.
std::string_view Enemy::costume() const {
    return _changedToNormal ? Global::ENEMYTYPE_NORMAL : std::string_view(_type);
}

std::string_view Enemy::archerCostume() const {
    return _changedToArcher ? Global::ENEMYTYPE_ARCHER : costume();
}

// Tied to the speed, so a slow of 0.5 halves the rate of walk clips set while it lasts.
int Enemy::walkFps() const {
    return toInt(movementSpeed() * Global::WALK_FPS);
}

void Enemy::showWalk(std::string_view costume) {
    _look.setAnimation(costume, "walk", Global::DEFAULT_ANIM_FRAMES, walkFps());
}
