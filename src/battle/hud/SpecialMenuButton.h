#pragma once

#include "engine/display/Sprite.h"
#include "widgets/Charge.h"

class PixelButton;

// The button that asks for the special weapons, by EVENT_SPECIALBUTTON_CLICK. After a use it needs a minute's rest.
class SpecialMenuButton : public Sprite {
public:
    int imgWidth() const;

    void enableControls();
    void disableControls();
    void resetCharge();
    void updateButton(double rechargeStep);

private:
    void _init() override;
    void _onClick();

    Charge _charge{Global::SPECIALBUTTON_CHARGEMAX};
    bool _ready = false;
    // False from a use until an update finds the charge full again.
    bool _charged = true;
    PixelButton* _button = nullptr;
    DisplayObject* _barFill = nullptr;
};
