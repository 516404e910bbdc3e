#pragma once

#include "battle/enemies/states/Walker.h"

// Paces below the wall for as long as it lives, and at the end of each leg looks ahead for a corpse to raise.
class StateNecromancer : public Walker {
public:
    explicit StateNecromancer(Enemy& enemy);

private:
    void _act() override;
    void _nextLeg() override;
};
