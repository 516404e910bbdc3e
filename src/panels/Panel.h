#pragma once

#include "engine/display/Sprite.h"

#include <string>

class PixelButton;
class TextField;

// What the overlays have in common. A panel starts just below the stage, its host slides it up, and it ends by sending
// its exit event. Its buttons answer only while its controls are on, and whatever a button starts begins by switching
// them off: that is why neither a double tap nor a second finger can start it twice.
class Panel : public Sprite {
protected:
    using Action = std::function<void()>;

    static constexpr Colour GREY = 0x555555;

    explicit Panel(std::string_view exitEvent, bool exitBubbles = false);

    // A box in the middle of the stage. Returns where it stands, in whole pixels.
    Rect _addBox(Colour colour, int width, int height, bool darkShadow = true);
    // One line across the box, `drop` pixels below its top.
    TextField* _addTitle(std::string_view title, const Rect& box, int drop);
    // Centred in `field`.
    TextField* _addText(const Rect& field, std::string_view text, std::string_view font, Colour colour = 0xFFFFFF);
    // `face` and `icon` are the ends of the textures' names: "button-small" and "gear". The icon may be empty.
    PixelButton* _addButton(std::string_view face, std::string_view icon, Action onClick);
    // On the box's top right corner. It ends the panel.
    PixelButton* _addCloseButton(const Rect& box);
    PixelButton* _addCloseButton(const Rect& box, std::string_view sound);

    // Controls start on. Switching them leaves the buttons' look alone unless a panel adds to it.
    virtual void _setControls(bool on);
    void _exit();

private:
    std::string_view _exitEvent;
    bool _exitBubbles;
    std::vector<PixelButton*> _buttons;
};
