#pragma once

#include "battle/elements/Defender.h"

// A crossbow that shoots straight across the wall when it is tapped, sending EVENT_FIRE_CROSSBOW.
class Crossbow : public Defender {
public:
    // Numbers count from 1; the odd ones stand in the right tower.
    Crossbow(int id, std::string_view castleType, bool rightSide);

    void updateCrossbow(double multiplier, bool blessed) { _update(multiplier, blessed); }

private:
    void _init() override;
    void _onTouch(const Touch& touch) override;

    int _id;
    std::string _castleType;
};
