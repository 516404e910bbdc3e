#pragma once

#include "engine/display/Sprite.h"

class PixelButton;
class TextField;

// One entry of the main menu: a round button with a label beside it. Only the button takes touches; its click goes up
// as EVENT_MENUBUTTON_CLICK.
class MenuButton : public Sprite {
public:
    // `action` is a constant.
    MenuButton(std::string_view action, std::string_view label, std::string_view icon, Colour colour);

    std::string_view action() const { return _action; }
    void updateText(std::string_view label);

    // A disabled entry is half transparent.
    void enable();
    void disable();

private:
    std::string_view _action;
    PixelButton* _button;
    TextField* _label;
};
