/*
 * Runs a button that passes its click on only while its charge is full. Each updateButton adds to
 * the charge, redraws the bar and settles the readiness that _onClick reads. A click does not use
 * up the charge; that waits for a call to resetCharge.
 */
#include "battle/hud/SpecialMenuButton.h"

#include "data/EventNames.h"
#include "engine/core/Trace.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"

namespace {

constexpr Rect CHARGE_BAR{8, 2, 32, 2};
constexpr Colour BAR_COLOUR = 0x00BB00;

} // namespace

int SpecialMenuButton::imgWidth() const {
    return _button->imgWidth();
}

void SpecialMenuButton::enableControls() {
    _button->enableControls();
}

void SpecialMenuButton::disableControls() {
    _button->disableControls();
}

void SpecialMenuButton::resetCharge() {
    _ready = false;
    _charged = false;
    _charge.empty();
}

void SpecialMenuButton::updateButton(double rechargeStep) {
    // Read before the step is added, so the button becomes ready on the update after the one that
    // fills the charge.
    _ready = _charge.isFull();
    // _charged keeps this to once for each recharge.
    if (_ready && !_charged) {
        _charged = true;
        trace("button has charged - make a sound or something to let player know");
    }
    _charge.add(rechargeStep);
    _barFill->setScaleX(_charge.share());
}

void SpecialMenuButton::_init() {
    _button = add<PixelButton>("button-special");
    _button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, &SpecialMenuButton::_onClick);
    _barFill = addQuad(*this, CHARGE_BAR, BAR_COLOUR);
    // Lets a tap on the bar reach the button beneath it.
    _barFill->setTouchable(false);
}

void SpecialMenuButton::_onClick() {
    if (_ready)
        dispatchEventWith(Global::EVENT_SPECIALBUTTON_CLICK, BUBBLES);
    else
        trace("Special weapon not ready!");
}
