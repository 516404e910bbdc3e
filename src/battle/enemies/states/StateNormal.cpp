/*
 * Holds Walker::Update back until a zombie has risen; any other type starts with _riseTimer at 0
 * and walks from the first frame. The frame that ends the rise just switches the animation.
 */
#include "battle/enemies/states/StateNormal.h"

namespace {
constexpr int RISE_FRAMES = 75;
} // namespace

StateNormal::StateNormal(Enemy& enemy) : Walker(enemy, Global::STATE_NORMAL) {
    if (enemy.enemyType() == Global::ENEMYTYPE_ZOMBIE) {
        _riseTimer = RISE_FRAMES;
        _show("rise", 10, 10, Playback::Once);
    } else {
        enemy.showWalk(enemy.costume());
    }
}

void StateNormal::Update() {
    if (_riseTimer == 0)
        Walker::Update();
    else if (--_riseTimer == 0)
        _enemy.look().showWalkOnceAwake();
}
