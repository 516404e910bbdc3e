#pragma once

#include "battle/enemies/states/State.h"

// Hops back and forth below the wall for a while, then bounces on the spot, higher each time, until it clears the top.
class StatePogo : public State {
public:
    explicit StatePogo(Enemy& enemy);

    void Update() override;

private:
    void _drop();
    void _bounceAlong();
    void _bounceUp();
    // One frame of flight; true when it meets the floor.
    bool _fly();
    void _jump();
    void _headFor(int x);

    Point _velocity;
    double _jumpForce;
    int _bounceAlongTimer;
    bool _bouncingUp = false;
};
