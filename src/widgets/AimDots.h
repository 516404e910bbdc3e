#pragma once

#include "engine/display/Sprite.h"

// The dotted line that shows a pull, on a bow or a golf ball. It runs outward from its own position.
class AimDots : public Sprite {
public:
    explicit AimDots(int count);

    // The first dot lies one spacing beyond `start` pixels from the position.
    void point(double radians, int spacing, double start = 0);
};
