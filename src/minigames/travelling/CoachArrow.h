#pragma once

#include "engine/display/Sprite.h"

// An arrow from the coach, too fast to be more than a streak. Its position is its point.
class CoachArrow : public Sprite {
public:
    // Where it has come from, before it has flown at all.
    void setOriginPoint(Point origin) { _lastPoint = origin; }
    void storeCurrPos() { _lastPoint = position(); }
    // Lays the streak back along the way to the last stored point.
    void rotateArrow();

private:
    void _init() override;

    Point _lastPoint;
    DisplayObject* _quad = nullptr;
};
