#pragma once

#include "battle/enemies/states/Walker.h"

// Climbs like any goblin, and shoots twice on the way up without stopping. A stun during its warning starts the wait
// for that shot again.
class StateClimbingArcher : public Walker {
public:
    explicit StateClimbingArcher(Enemy& enemy) : Walker(enemy, Global::STATE_CLIMBINGARCHER) {}

private:
    static constexpr int ARROWTIMER_MAX = 180;

    void _act() override;
    void _actStunned() override;
    void _startWaiting();

    int _arrowTimer = ARROWTIMER_MAX;
    int _arrowsFired = 0;
};
