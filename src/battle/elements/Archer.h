#pragma once

#include "battle/elements/Defender.h"

class AimDots;

// An archer who is aimed like a sling: press on him, drag away from the target and let go. He sends EVENT_FIRE_ARCHER
// with the angle and the starting point of the arrow. Letting go on top of him calls the shot off.
class Archer : public Defender {
public:
    Archer(std::string_view castleType, bool rightSide);

    void updateArcher(double multiplier, bool blessed) { _update(multiplier, blessed); }

private:
    void _init() override;
    void _onTouch(const Touch& touch) override;
    void _letGo() override;

    static constexpr int RESTING_FRAME = FIRE_FRAMES - 1;

    double _pullAngle(const Touch& touch) const;
    void _aim(const Touch& touch);
    void _setDrawn(bool drawn);
    void _release(const Touch& touch);

    std::string _castleType;
    // The finger came down on him while he was ready.
    bool _pulling = false;
    bool _drawn = false;
    AimDots* _dots = nullptr;
};
