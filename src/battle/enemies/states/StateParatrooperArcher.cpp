/*
 * Counts _arrowTimer down as it sinks: warning and target request at 60, shot at 0, bow reset at
 * -29. While a target is assigned the bow is aimed afresh each frame. Landing ends the count
 * wherever it stands.
 */
#include "battle/enemies/states/StateParatrooperArcher.h"

#include "data/Draws.h"

namespace {
// Sinking 0.5 a frame from -50, a count of 360 fires at y 130 and one of 480 at y 190.
constexpr IntPair ARROWTIMER{360, 480};
constexpr int WARNING_FRAMES = 60;
constexpr int POST_FIRE_DELAY = 29; // Frames after the shot's own.
} // namespace

StateParatrooperArcher::StateParatrooperArcher(Enemy& enemy)
    : StateParatrooper(enemy, Global::STATE_PARATROOPERARCHER), _arrowTimer(drawBetween(ARROWTIMER)) {
    enemy.bow().createBowAnimParatrooper();
}

void StateParatrooperArcher::_whileSinking() {
    EnemyBow& bow = _enemy.bow();
    if (--_arrowTimer == WARNING_FRAMES) {
        _enemy.requestTargetEvent();
        _enemy.look().addExclamation();
    }
    if (_enemy.targetAssigned()) {
        bow.calcArrowAngle();
        bow.aimBowAnim();
    }
    if (_arrowTimer == 0) {
        _enemy.look().removeExclamation();
        _enemy.setTargetAssigned(false);
        _enemy.fireArrow(_enemy.arrowStrength());
        bow.fireBow();
    }
    if (_arrowTimer == -POST_FIRE_DELAY)
        bow.resetBow();
}
