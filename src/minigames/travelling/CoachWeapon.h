#pragma once

#include "engine/display/Sprite.h"
#include "widgets/Charge.h"

struct Touch;

// A weapon that rides on the coach. It shoots once and must then recharge, which goes faster under a finger.
class CoachWeapon : public Sprite {
public:
    bool isReady() const { return _charge.isFull(); }

    void main();
    virtual void enableControls();
    virtual void disableControls();

protected:
    CoachWeapon();

    virtual void _onTouch(const Touch& touch) = 0;
    // The charge has changed; `share` runs from 0 to 1.
    virtual void _showCharge(double share) = 0;

    void _discharge();

    // A finger rests on the weapon.
    bool _touched = false;

private:
    Charge _charge;
};
