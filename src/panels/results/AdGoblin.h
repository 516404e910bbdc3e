#pragma once

#include "engine/display/Sprite.h"

class PixelButton;
class Scheduler;

// A shady goblin who lowers himself from behind a button of the results screen and whispers of free gems. A click on
// his speech bubble sends the bubbling EVENT_ADGOBLIN_CLICK.
class AdGoblin : public Sprite {
public:
    // Hides him behind the button that will stand in `button`.
    void hideBehind(const Rect& button);
    void comeOut(Scheduler& tweens);

    // His bubble is faded while it does not answer.
    void addControls() { _setControls(true); }
    void removeControls() { _setControls(false); }

private:
    void _init() override;
    void _addButton();
    void _setControls(bool on);

    double _endYP = 0;
    bool _controlsOn = true;
    PixelButton* _button = nullptr;
};
