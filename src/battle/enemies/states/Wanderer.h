#pragma once

#include "battle/enemies/states/Walker.h"

// A goblin that dashes to and fro below the wall for several seconds, each leg at a pace of its own, before it gets on
// with what it came for.
class Wanderer : public Walker {
protected:
    Wanderer(Enemy& enemy, std::string_view name);

    // Its time is up and it has finished the leg that it was on.
    virtual void _stopWandering() = 0;

private:
    void _act() override;
    double _speed() const override { return _currSpeed; }
    void _nextLeg() override;
    void _choosePace();

    int _life;
    double _currSpeed = 0;
};
