/*
 * Pairs a tinted round button with a label and turns the button's click into a bubbling event of
 * its own. The listener above thus gets the whole entry as the event's target and can ask it for
 * its action().
 */
#include "screens/MenuButton.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"

namespace {
// From the button's top right corner.
constexpr Rect LABEL{5, 5, 200, 25};
} // namespace

MenuButton::MenuButton(std::string_view action, std::string_view label, std::string_view icon, Colour colour)
    : _action(action), _button(add<PixelButton>("button-round-small")),
      _label(addLabel(*this, LABEL, label, Global::ALAGARDOUTLINEDFONT)) {
    _button->tintColour(colour);
    _button->setIcon(icon);
    _button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this,
                              [this] { dispatchEventWith(Global::EVENT_MENUBUTTON_CLICK, BUBBLES); });
    // The label follows the picture's width: beside a button 40 wide it starts at 45.
    _label->setX(_button->imgWidth() + LABEL.x);
    _label->setAlign(HAlign::Left);
}

void MenuButton::updateText(std::string_view label) {
    _label->setText(label);
}

void MenuButton::enable() {
    _button->setActive(true);
    _label->setAlpha(1);
}

void MenuButton::disable() {
    _button->setActive(false);
    _label->setAlpha(0.5);
}
