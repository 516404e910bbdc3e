#pragma once

#include "engine/display/Sprite.h"

class Clip;

// The fairy who darts about in front of the wall for a while, then flies off. She only plots her course: the battle
// keeps her body at `currPoint`, and blesses the player who hits her.
class Fairy : public Sprite {
public:
    Point currPoint() const { return _currPoint; }
    bool readyForRemoval() const { return _readyForRemoval; }
    void updateFairy();

private:
    void _init() override;
    void _triggerNextPoint();
    void _moveToTargetPoint();

    Point _currPoint;
    Point _targetPoint;
    // Still to be started; the last of them is the way out.
    int _legsLeft = 0;
    int _legTimer = 0;
    int _speed = 0;
    bool _readyForRemoval = false;
    Clip* _clip = nullptr;
};
