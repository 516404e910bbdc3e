#pragma once

#include "minigames/travelling/CoachWeapon.h"

class Image;
class TextField;

// A plaque on one end of the coach, whose rim lights up from the bottom as it recharges. When it is full, a finger
// lifted from it sends EVENT_PIXELBUTTON_CLICK. It is deaf until its controls are enabled.
class RechargeButton : public CoachWeapon {
public:
    // The pictures are `name` followed by "-bg", "-fg" and "-hl".
    RechargeButton(const std::string& name, std::string_view buttonText);

    int imgWidth() const;
    int imgHeight() const;

    // A disabled button shows no charge.
    void enableControls() override;
    void disableControls() override;

private:
    void _onTouch(const Touch& touch) override;
    void _showCharge(double share) override;
    void _showHighlight();

    TextField* _infoText;
    Image* _bgImage;
    Image* _fgImage;
    Image* _hlImage;
};
