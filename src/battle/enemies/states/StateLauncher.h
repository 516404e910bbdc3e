#pragma once

#include "battle/enemies/states/Walker.h"

// Stops on its own half of the wall, winds itself up for a second, leaps, and climbs from the top of its leap.
class StateLauncher : public Walker {
public:
    explicit StateLauncher(Enemy& enemy);

private:
    void _act() override;
    void _nextLeg() override;
    void _launch();
    void _leap();

    Point _leapSpeed;
    int _waitTimer = 0;
};
