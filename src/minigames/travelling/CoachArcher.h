#pragma once

#include "minigames/travelling/CoachWeapon.h"

class AimDots;
class Quad;

// The marksman on the coach's roof. The player pulls back from him, aims along a line of dots and lets go; he then
// sends EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER. Letting go on him takes the shot back.
class CoachArcher : public CoachWeapon {
public:
    // The side of the square that takes touches. He turns about its middle.
    static constexpr int SIZE = 50;

    void disableControls() override;

private:
    void _init() override;
    void _onTouch(const Touch& touch) override;
    void _showCharge(double share) override;
    void _aim(Point finger);
    void _placeDots(Point finger);
    void _fire();
    void _rest();

    bool _fingerDown = false;
    Quad* _barQuadFG = nullptr;
    DisplayObject* _aimImage = nullptr;
    AimDots* _dots = nullptr;
};
