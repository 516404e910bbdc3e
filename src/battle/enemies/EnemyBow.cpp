/*
 * Keeps the aim angle and the bow clip of one archer. The angle is stored when a target is
 * assigned, so calcArrowAngle must run before addBowAnim or aimBowAnim puts it to use; fireBow
 * then plays the clip from its start. With no clip shown, aiming, firing and resetting do nothing.
 */
#include "battle/enemies/EnemyBow.h"

#include "battle/enemies/Enemy.h"
#include "data/Enemies.h"
#include "data/Maths.h"

namespace {
constexpr int BOW_FRAMES = 7;
constexpr int BOW_FPS = Global::STAGE_FPS / 2;
constexpr double STRAIGHT_DOWN = HALF_TURN / 2;
} // namespace

void EnemyBow::update() {
    if (_clip)
        _clip->advanceTime(Global::TIMEDELTA);
}

void EnemyBow::calcArrowAngle() {
    const Point shoulder = _archer.position() + (_clip ? _clip->position() : Point{_row.bow.x, _row.bow.y});
    _targetAngleRadians = Global::getAngle(shoulder.x, shoulder.y, _archer.targetPoint().x, _archer.targetPoint().y);
}

void EnemyBow::addBowAnim() {
    // The archer turns first, because _show places and mirrors the clip by the way he faces.
    _archer.setFacingLeft(_targetAngleRadians < Global::NINETYDEGREES_RAD || _targetAngleRadians > STRAIGHT_DOWN);
    _show();
    aimBowAnim();
}

void EnemyBow::fireBow() {
    if (!_clip)
        return;
    _clip->setCurrentFrame(0);
    _clip->play();
}

void EnemyBow::removeBowAnim() {
    _archer.removeChild(_clip);
}

void EnemyBow::createBowAnimParatrooper() {
    _show();
}

void EnemyBow::aimBowAnim() {
    // A mirrored bow already points half a turn round.
    if (_clip)
        _clip->setRotation(_targetAngleRadians + (_clip->scaleX() < 0 ? HALF_TURN : 0));
}

void EnemyBow::resetBow() {
    if (!_clip)
        return;
    _clip->stop();
    _clip->setRotation(0);
}

// Takes down a bow that is already up, so that two are not drawn at once, and leaves the new one
// still and level.
void EnemyBow::_show() {
    removeBowAnim();
    _clip = _archer.add<Clip>("characters/goblin-" + _row.id + "-arm-firebow", 1, BOW_FRAMES, BOW_FPS);
    _clip->setLoop(false);
    _clip->setPivot(_row.bow.pivotX, _row.bow.pivotY);
    _clip->setPosition(_archer.facingLeft() ? _row.bow.xFlipped : _row.bow.x, _row.bow.y);
    _clip->setScaleX(_archer.facingLeft() ? -1 : 1);
    resetBow();
}
