#pragma once

#include "battle/enemies/states/Walker.h"

// Stops at the foot of the wall to scream for a second, then tears up it.
class StateBezerker : public Walker {
public:
    explicit StateBezerker(Enemy& enemy);

private:
    void _act() override;
    void _nextLeg() override;

    int _screamTimer = 0;
};
