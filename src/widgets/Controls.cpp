/*
 * Passes one shared on or off state to its buttons, both when they join and at each switch.
 */
#include "widgets/Controls.h"

#include "data/EventNames.h"

PixelButton* Controls::add(PixelButton* button, std::function<void()> onClick) {
    button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [onClick = std::move(onClick)] { onClick(); });
    _buttons.emplace_back(button);
    _apply(*button);
    return button;
}

void Controls::_switch(bool on) {
    _on = on;
    // Handles that have become null must go first, since the loop dereferences each one.
    std::erase(_buttons, nullptr);
    for (PixelButton* button : _buttons)
        _apply(*button);
}

void Controls::_apply(PixelButton& button) const {
    if (!_on)
        return button.disableControls();
    button.enableControls();
    // Repeated after enabling, so that an inactive button stays deaf.
    if (!button.active())
        button.setActive(false);
}
