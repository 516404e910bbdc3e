#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"

class AimDots;

// The ring around a golf ball at rest, with its origin on the ball. The player pulls back from it and lets go, and it
// sends EVENT_MINIGAME_MINIGOLF_HITBALL: away from the finger, and harder for a longer pull.
class AimBall : public Sprite {
public:
    AimBall();

private:
    void _onTouch(const Touch& touch);
    void _showPull(int distance, double radians);
    void _letGo();

    Image* _ring;
    // The handle and the dots that lead to it, shown during a pull.
    Sprite* _pull;
    Image* _handle;
    AimDots* _dots;
};
