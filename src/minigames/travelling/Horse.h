#pragma once

#include "engine/display/Clip.h"

// One of the pair that draws the coach. They gallop out of step, and bolt when the coach breaks up behind them.
class Horse : public Clip {
public:
    enum class Side { Far, Near };

    explicit Horse(Side side);

    void update();
    void bolt() { _bolting = true; }

private:
    struct Gait;

    explicit Horse(const Gait& gait);

    int _runawaySpeed;
    bool _bolting = false;
};
