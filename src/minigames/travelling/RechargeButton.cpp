/*
 * Shows the recharge through stacked pictures and turns a lifted finger into a shot. The base
 * class counts the charge and reports each change, and this class redraws the rim, the label and
 * the highlight from it.
 */
#include "minigames/travelling/RechargeButton.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Touch.h"

RechargeButton::RechargeButton(const std::string& name, std::string_view buttonText) {
    // The label shows through a window in the other pictures, and needs something quiet behind it.
    const auto* plate = add<Image>("minigames/travelling-button-plate");
    _infoText = add<TextField>(plate->width(), plate->height(), buttonText, Global::SMALLFONT);
    _bgImage = add<Image>(name + "-bg");
    _fgImage = add<Image>(name + "-fg");
    _hlImage = add<Image>(name + "-hl");
    _showHighlight();
}

int RechargeButton::imgWidth() const {
    return _bgImage->texture().width;
}

int RechargeButton::imgHeight() const {
    return _bgImage->texture().height;
}

void RechargeButton::enableControls() {
    CoachWeapon::enableControls();
    _fgImage->setVisible(true);
}

void RechargeButton::disableControls() {
    CoachWeapon::disableControls();
    _fgImage->setVisible(false);
    // The base class has just cleared the touch, so this puts the highlight out.
    _showHighlight();
}

void RechargeButton::_onTouch(const Touch& touch) {
    const bool inside = touch.isInside(*this);
    const bool lifted = touch.phase == TouchPhase::Ended;
    // Sliding off the button ends the faster recharge, and lifting the finger outside shoots
    // nothing.
    _touched = inside && !lifted;
    _showHighlight();
    if (lifted && inside && isReady()) {
        // Emptied before the event goes out, so listeners find the weapon already spent.
        _discharge();
        dispatchEventWith(Global::EVENT_PIXELBUTTON_CLICK, BUBBLES);
    }
}

void RechargeButton::_showCharge(double share) {
    // Whole pixels only. At half charge a picture 45 high shows 22 rows, from 23 down to 45.
    const double height = std::trunc(share * imgHeight());
    _fgImage->setMask(Rect::between(0, imgHeight() - height, imgWidth(), imgHeight()));
    _infoText->setColour(isReady() ? Global::COL_WHITE : Global::COL_RED);
    _showHighlight();
}

// Checked on touches and on charge changes, since a resting finger must light the button the
// moment it is full.
void RechargeButton::_showHighlight() {
    _hlImage->setVisible(_touched && isReady());
}
