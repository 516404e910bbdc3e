/*
 * Freezes the walk while a cast is running; otherwise each finished leg checks for a cast and
 * draws another place to walk to.
 */
#include "battle/enemies/states/StateNecromancer.h"

StateNecromancer::StateNecromancer(Enemy& enemy) : Walker(enemy, Global::STATE_NECROMANCER) {
    enemy.showWalk(enemy.costume());
}

void StateNecromancer::_act() {
    if (!_enemy.isCastingZombie())
        Walker::_act();
}

void StateNecromancer::_nextLeg() {
    _enemy.checkIfCanCast();
    _walkTo(drawClimbX());
}
