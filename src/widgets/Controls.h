#pragma once

#include "widgets/PixelButton.h"

// The buttons of one screen or panel, which answer or stay deaf all together. They start out deaf. A click that leads
// somewhere else switches them off first, so that a double tap or a second finger cannot lead there twice.
class Controls : public Tracked {
public:
    PixelButton* add(PixelButton* button, std::function<void()> onClick);

    // Inactive buttons stay deaf until they are made active.
    void on() { _switch(true); }
    void off() { _switch(false); }
    bool areOn() const { return _on; }

private:
    void _switch(bool on);
    void _apply(PixelButton& button) const;

    std::vector<Handle<PixelButton>> _buttons;
    bool _on = false;
};
