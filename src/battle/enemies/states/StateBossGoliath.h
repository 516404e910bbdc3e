#pragma once

#include "battle/enemies/states/StateArcher.h"

// Goliath is an archer who never runs out of arrows.
class StateBossGoliath : public StateArcher {
public:
    explicit StateBossGoliath(Enemy& enemy) : StateArcher(enemy, Global::STATE_BOSS_GOLIATH) {}

private:
    bool _doneFiringArrows() const override { return false; }
};
