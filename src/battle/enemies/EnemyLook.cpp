/*
 * Builds and swaps the clips that stand for an enemy. setAnimation replaces the whole body clip
 * and notes its kind, which stunning and burning later read to choose what comes next. build must
 * run first, as other methods use the body unchecked. After that, update blinks the mark, turns
 * the pictures the way the enemy faces and runs the clips on.
 */
#include "battle/enemies/EnemyLook.h"

#include "battle/enemies/Enemy.h"
#include "data/BattleWords.h"
#include "data/Enemies.h"
#include "data/EnemyWords.h"
#include "data/Maths.h"
#include "engine/core/Numbers.h"

// A balloon, propeller or parachute. Its foot is `offset` from the top left of the goblin that hangs from it.
struct EnemyLook::Device {
    std::string_view enemyType;
    std::string_view kind;
    std::string_view pictures;
    // Both parachutes share one picture name, and the archer's is number 2.
    int firstFrame = 1;
    int frames = 1;
    Point offset{};
};

namespace {

constexpr int DEFAULT_FPS = 9;
constexpr int DEVICE_FPS = Global::STAGE_FPS / 2;
constexpr int PILOT_FPS = 20;
constexpr int PILOT_OPERATE_FRAMES = 18;
constexpr Point PILOT_SEAT{20, 1};
constexpr Point PARACHUTE_OFFSET{-8, 1};
constexpr int STUNNED_FRAMES = 4;
constexpr int EXCLAMATION_GAP = 2;
constexpr int EXCLAMATION_BLINK_FRAMES = 3;
constexpr std::string_view BURNT = "burnt";
constexpr std::string_view STUNNED = "stunned";
constexpr std::string_view AIM = "aim";
constexpr std::string_view WALK = "walk";

// Mirrors a picture within the box that starts at `left`.
void face(Image& picture, bool facingLeft, double left) {
    // A negative scale draws to the left of x, so x moves right by the width: a picture 40 wide
    // with its box at 20 is put at 60 and still covers 20 to 60.
    picture.setScaleX(facingLeft ? -1 : 1);
    picture.setX(facingLeft ? left + picture.width() : left);
}

} // namespace

void EnemyLook::build() {
    static constexpr Device DEVICES[] = {
        {Global::ENEMYTYPE_BALLOON, Global::FLOATATIONDEVICETYPE_BALLOON, "balloon"},
        {Global::ENEMYTYPE_PROPELLER, Global::FLOATATIONDEVICETYPE_PROPELLER, "propeller-anim", 1, 4},
        {Global::ENEMYTYPE_PARATROOPER, Global::FLOATATIONDEVICETYPE_PARACHUTE, "parachute", 1, 1, PARACHUTE_OFFSET},
        {Global::ENEMYTYPE_PARATROOPERARCHER, Global::FLOATATIONDEVICETYPE_PARACHUTE, "parachute", 2, 1,
         PARACHUTE_OFFSET},
    };

    setAnimation(_enemy.enemyType(), _row.defaultAnim, _row.defaultFrames, DEFAULT_FPS);
    _centerX = toInt(_body->width() / 2);
    _centerY = toInt(_body->height() / 2);

    // This stays for a type that the table does not list.
    _floatationDevice = Global::NULL_TEXT;
    for (const Device& device : DEVICES)
        if (device.enemyType == _enemy.enemyType())
            _showDevice(device);
}

void EnemyLook::update() {
    _blinkExclamation();
    // Starting the embers changes the kind, so this happens once for each burnt clip.
    if (_currAnimType == BURNT && _body->isComplete())
        setAnimation("", "embers", 4, DEFAULT_FPS);
    _mirror();
    for (Clip* clip : {_body, _device.get(), _pilot.get()})
        if (clip)
            clip->advanceTime(Global::TIMEDELTA);
}

void EnemyLook::setAnimation(std::string_view costume, std::string_view kind, int frames, int fps, Playback playback) {
    std::string prefix = "characters/goblin-";
    if (!costume.empty())
        prefix.append(costume).append("-");
    prefix.append(kind);

    _currAnimType = kind;
    _enemy.removeChild(_body);
    // The body goes in at the bottom, so that device, pilot, mark and bow stay drawn over it.
    _body = _enemy.addChildAt(std::make_unique<Clip>(prefix, 1, frames, fps), 0);
    // Keeps the feet on the ground: in a physics body 60 high, a clip 50 high is put at 10 and one
    // 80 high at -20.
    _body->setY(_row.physBodyHeight - _body->height());
    _body->setLoop(playback == Playback::Loop);
    // Only OnceFromStart is sure to begin at the first picture; Once draws its start at random
    // just as Loop does.
    if (playback != Playback::OnceFromStart)
        _body->setCurrentFrame(Global::randomNumber(0, frames - 1));
    // A clip set by a blow is drawn before the next update could turn it round.
    _mirror();
}

void EnemyLook::playMainAnim() {
    _body->setCurrentFrame(0);
    _body->setLoop(false);
    _body->play();
}

void EnemyLook::showStunned() {
    // A second stun must not overwrite the remembered clip with the stars, or waking would bring
    // them back.
    if (_currAnimType != STUNNED)
        _animBeforeStunned = _currAnimType == AIM ? WALK : _currAnimType;
    if (_pilot)
        setPilotAnimation(STUNNED, STUNNED_FRAMES);
    else if (_enemy.isClimbing())
        _body->pause();
    else
        setAnimation(_enemy.archerCostume(), STUNNED, STUNNED_FRAMES, 20);
}

// Tests for pilot and climber in the same order as showStunned, to undo what that did. A climber's
// clip was only paused, so it just runs on.
void EnemyLook::showAwake() {
    const std::string& type = _enemy.enemyType();
    if (_pilot)
        showPilotOperating(false);
    else if (_enemy.isClimbing())
        _body->play();
    else if (type == Global::ENEMY_BOSSTYPE_PRINCE)
        setAnimation(type, "poststun", 2, 4);
    else
        setAnimation(_enemy.archerCostume(), _animBeforeStunned, Global::DEFAULT_ANIM_FRAMES, _enemy.walkFps());
}

void EnemyLook::showWalkOnceAwake() {
    if (_enemy.isStunned())
        _animBeforeStunned = WALK;
    else
        _enemy.showWalk(_enemy.archerCostume());
}

void EnemyLook::showBurning() {
    setAnimation("", "burning", 6, Global::randomNumber(8, 11));
}

// Must not loop, since update waits for its end before it brings the embers.
void EnemyLook::showBurnt() {
    setAnimation("", BURNT, 8, DEFAULT_FPS, Playback::OnceFromStart);
}

void EnemyLook::breakPropeller() {
    _showDevice({Global::ENEMYTYPE_PROPELLER, Global::FLOATATIONDEVICETYPE_PROPELLER, "propeller-broken-anim", 1, 4});
}

// Takes away the picture alone; floatationDevice() goes on naming the kind.
void EnemyLook::removeFloatationDevice() {
    _enemy.removeChild(_device);
}

void EnemyLook::addExclamation() {
    if (_exclamation)
        return;
    _exclamation = _enemy.add<Image>("characters/enemy-exclamation");
    _exclamation->setPosition(_centerX - toInt(_exclamation->width() / 2), -_exclamation->height() - EXCLAMATION_GAP);
    _exclamationFlash = 0;
}

void EnemyLook::removeExclamation() {
    _enemy.removeChild(_exclamation);
}

void EnemyLook::setPilotAnimation(std::string_view kind, int frames) {
    removePilotAnimation();
    _pilot = _enemy.add<Clip>(std::string("characters/goblin-boss-king-pilot-").append(kind), 1, frames, PILOT_FPS);
    _pilot->setPosition(PILOT_SEAT);
    _mirror();
}

void EnemyLook::showPilotOperating(bool behindGlass) {
    setPilotAnimation(behindGlass ? "faded-operate" : "operate", PILOT_OPERATE_FRAMES);
}

void EnemyLook::removePilotAnimation() {
    _enemy.removeChild(_pilot);
}

void EnemyLook::_showDevice(const Device& device) {
    removeFloatationDevice();
    _floatationDevice = device.kind;
    _device = _enemy.add<Clip>(std::string("characters/floatationdevice-").append(device.pictures), device.firstFrame,
                               device.frames, DEVICE_FPS);
    // The clip goes up by its own height to put its foot at the offset: 70 high with an offset of
    // 1 gives -69.
    _device->setPosition(device.offset.x, device.offset.y - _device->height());
}

// From 3 the count goes through 2 and 1 and toggles at 0, so the mark changes every three frames.
void EnemyLook::_blinkExclamation() {
    if (!_exclamation || --_exclamationFlash > 0)
        return;
    _exclamation->setVisible(!_exclamation->visible());
    _exclamationFlash = EXCLAMATION_BLINK_FRAMES;
}

// Nothing is turned once the enemy is dead, and a body that neither walks nor flies is left as it
// is.
void EnemyLook::_mirror() {
    if (_enemy.isDead())
        return;
    if (_row.flipGFX && (_enemy.isWalking() || _enemy.isFlying()))
        face(*_body, _enemy.facingLeft(), 0);
    if (_pilot)
        face(*_pilot, _enemy.facingLeft(), PILOT_SEAT.x);
}
