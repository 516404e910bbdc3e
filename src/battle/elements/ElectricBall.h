#pragma once

#include "engine/display/Sprite.h"

class Clip;

// A ball of lightning cast at a flag. It glides to a point below the flag, with the battle keeping its body at
// `currPoint`, and there sends EVENT_ELECTRICBALL_FLYUP to be thrown upward. Its position is its centre.
class ElectricBall : public Sprite {
public:
    ElectricBall(double x, double y, double targetX, int targetY);

    Point currPoint() const { return _currPoint; }
    bool isPhysicsControlled() const { return _flyingUp; }
    void updateElectricBall();

private:
    void _init() override;

    Point _currPoint;
    double _targetX;
    // In pixels a frame.
    Point _step;
    bool _flyingUp = false;
    Clip* _clip = nullptr;
};
