/*
 * Walks until _nextLeg starts a 60-frame scream, which holds Walker back; when _screamTimer
 * returns to 0 the climb begins and Walker::_act runs again from the next frame.
 */
#include "battle/enemies/states/StateBezerker.h"

namespace {
constexpr int SCREAM_FRAMES = 60;
} // namespace

StateBezerker::StateBezerker(Enemy& enemy) : Walker(enemy, Global::STATE_BEZERKER) {
    enemy.showWalk(enemy.costume());
}

void StateBezerker::_act() {
    if (_screamTimer == 0) {
        Walker::_act();
    } else if (--_screamTimer == 0) {
        _enemy.look().removeExclamation();
        _climb();
    }
}

void StateBezerker::_nextLeg() {
    _screamTimer = SCREAM_FRAMES;
    _enemy.look().addExclamation();
    _show("scream", 4, 30);
}
