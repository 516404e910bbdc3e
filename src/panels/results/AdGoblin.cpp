/*
 * Lowers a goblin out from behind a button, then gives him a speech bubble that can be clicked.
 * The owner calls hideBehind first, which sets both his start and his end, and comeOut later with
 * its own scheduler. The bubble exists only once he has arrived, so switching the controls before
 * then is remembered and applied when it is made.
 */
#include "panels/results/AdGoblin.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/tween/Scheduler.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"

namespace {
constexpr int INSET = 13;       // From the left edge of the button that hides him.
constexpr double LURK_TIME = 1; // Seconds.
constexpr Point BUBBLE{30, 6};
constexpr Colour WHISPER_COLOUR = 0xAAAA33;
} // namespace

void AdGoblin::_init() {
    add<Image>("game/gameover-adgoblin")->setScale(2);
    setVisible(false);
}

void AdGoblin::hideBehind(const Rect& button) {
    _endYP = button.bottom();
    // He starts with his feet level with the button's bottom edge and ends with his head there,
    // one full height lower.
    setPosition(button.x + INSET, _endYP - height());
}

void AdGoblin::comeOut(Scheduler& tweens) {
    setVisible(true);
    tweens.tween(this, Global::SPEED_NORMAL).delay(LURK_TIME).y(_endYP).onComplete([this] { _addButton(); });
}

void AdGoblin::_addButton() {
    _button = add<PixelButton>("button-adgoblin");
    _button->setPosition(BUBBLE);
    addLabel(*this, {BUBBLE.x, BUBBLE.y, _button->imgWidth(), _button->imgHeight() - 3},
             "PSSST! HEY YOU!\nWANT FREE GEMS?", Global::SMALLFONT, WHISPER_COLOUR);
    _button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this,
                              [this] { dispatchEventWith(Global::EVENT_ADGOBLIN_CLICK, BUBBLES); });
    // A question may have been opened while he was on his way.
    _button->setActive(_controlsOn);
}

void AdGoblin::_setControls(bool on) {
    _controlsOn = on;
    if (_button)
        _button->setActive(on);
}
