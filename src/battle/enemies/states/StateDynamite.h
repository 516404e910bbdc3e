#pragma once

#include "battle/enemies/states/StateTreasure.h"

// Runs about just as the treasure goblin does. What it carries is the battle's business.
class StateDynamite : public StateTreasure {
public:
    explicit StateDynamite(Enemy& enemy) : StateTreasure(enemy, Global::STATE_DYNAMITE) {}
};
