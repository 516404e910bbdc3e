#pragma once

#include "battle/enemies/states/Wanderer.h"

// Storms about below the wall, then climbs it from wherever it happens to be.
class StateAngryDwarf : public Wanderer {
public:
    explicit StateAngryDwarf(Enemy& enemy) : Wanderer(enemy, Global::STATE_ANGRYDWARF) {
        enemy.showWalk(enemy.costume());
    }

private:
    void _stopWandering() override { _climb(); }
};
