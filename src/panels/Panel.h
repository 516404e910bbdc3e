#pragma once

#include "widgets/Controls.h"
#include "widgets/PanelHost.h"

#include <string>

class TextField;

// What the overlays have in common. A panel starts just below the stage, its host slides it up, and it ends by sending
// its exit event. Its buttons answer only while its controls are on, and whatever a button starts begins by switching
// them off: that is why neither a double tap nor a second finger can start it twice.
class Panel : public Sprite {
protected:
    using Action = std::function<void()>;

    explicit Panel(std::string_view exitEvent, bool exitBubbles = false);

    // A box in the middle of the stage. Returns where it stands, in whole pixels.
    Rect _addBox(Colour colour, int width, int height, bool darkShadow = true);
    // One line across the box, `drop` pixels below its top.
    TextField* _addTitle(std::string_view title, const Rect& box, int drop);
    // As addButton, under the panel's controls.
    PixelButton* _addButton(std::string_view face, std::string_view icon, Action onClick);
    // On the box's top right corner. It ends the panel.
    PixelButton* _addCloseButton(const Rect& box);
    PixelButton* _addCloseButton(const Rect& box, std::string_view sound);

    // Puts a button that speaks for itself under the panel's controls.
    template <class Button>
    Button* _control(Button* button) {
        _controls.add(button, [] {});
        return button;
    }

    // Controls start on. Switching them leaves the buttons' look alone unless a panel adds to it.
    virtual void _setControls(bool on);
    // A no gives the controls back; a yes runs `onYes` and ends the panel.
    void _confirmExit(std::string_view question, Action onYes, bool darkScreen = true);
    void _exit();

    // Slides another panel over this one, whose controls are off until it has gone again. Needs _advanceTweens.
    template <class Other>
    Other* _open(std::unique_ptr<Other> other, PanelStyle style, std::function<void(Other&)> onClosed = {}) {
        _setControls(false);
        const std::string_view exitEvent = other->_exitEvent;
        return _host.open(std::move(other), exitEvent, style, [this, onClosed](Other& closed) {
            if (onClosed)
                onClosed(closed);
            _setControls(true);
        });
    }

    void _advanceTweens();

    Scheduler _tweens{this};

private:
    std::string_view _exitEvent;
    bool _exitBubbles;
    Controls _controls;
    PanelHost _host{*this, _tweens};
};
