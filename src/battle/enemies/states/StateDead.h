#pragma once

#include "battle/enemies/states/Falling.h"

// A corpse. It falls and lies still, unless it lands burning: then it runs to and fro until it burns out.
class StateDead : public Falling {
public:
    explicit StateDead(Enemy& enemy);

    void Enter() override;
    void Update() override;

private:
    void _turn();

    int _runTimer = 0;
    double _runSpeed = 0;
};
