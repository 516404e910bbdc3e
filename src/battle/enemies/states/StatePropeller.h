#pragma once

#include "battle/enemies/states/State.h"

// Buzzes in from the right to the middle of the wall, then weaves across its whole width as it slowly rises.
class StatePropeller : public State {
public:
    explicit StatePropeller(Enemy& enemy);

    void Update() override;

private:
    bool _flyToCenter = true;
    double _currentDegrees = 0;
};
