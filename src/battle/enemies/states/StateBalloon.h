#pragma once

#include "battle/enemies/states/State.h"

// Drifts back and forth across the wall, a little higher on each crossing, until it is level with the top.
class StateBalloon : public State {
public:
    explicit StateBalloon(Enemy& enemy);

    void Update() override;

private:
    bool _facingLeft;
};
