/*
 * Places the boxes, titles and buttons of an overlay and sees it through to its end. The buttons
 * share one set of controls, so one switch silences them all; asking a question and exiting both
 * turn it off first. A no turns it on again, while an exit leaves it off.
 */
#include "panels/Panel.h"

#include "data/ScreenWords.h"
#include "services/Audio.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {
constexpr int TITLE_HEIGHT = 16;
constexpr int TITLE_MARGIN = 10;
} // namespace

Panel::Panel(std::string_view exitEvent, bool exitBubbles) : _exitEvent(exitEvent), _exitBubbles(exitBubbles) {
    setY(Global::STAGEH);
    // Not through _setControls: a virtual call from a constructor would not reach a subclass's
    // version.
    _controls.on();
}

Rect Panel::_addBox(Colour colour, int width, int height, bool darkShadow) {
    const Rect area = middleOfStage(width, height);
    add<Box>(colour, width, height, /*shadow=*/true, darkShadow)->setPosition(area.corner());
    return area;
}

TextField* Panel::_addTitle(std::string_view title, const Rect& box, int drop) {
    const Rect field{box.x + TITLE_MARGIN, box.y + drop, box.width - 2 * TITLE_MARGIN, TITLE_HEIGHT};
    return addLabel(*this, field, title, Global::ALAGARDOUTLINEDFONT);
}

PixelButton* Panel::_addButton(std::string_view face, std::string_view icon, Action onClick) {
    return _controls.add(addButton(*this, face, icon), std::move(onClick));
}

PixelButton* Panel::_addCloseButton(const Rect& box) {
    return _addCloseButton(box, Audio::SFX_BUTTONCLICKEXIT);
}

PixelButton* Panel::_addCloseButton(const Rect& box, std::string_view sound) {
    // Keeps only a view of the sound's name, so the characters must outlive the button.
    return _controls.add(addCloseButton(*this, box), [this, sound] {
        Audio::playSFX(sound);
        _exit();
    });
}

void Panel::_setControls(bool on) {
    if (on)
        _controls.on();
    else
        _controls.off();
}

void Panel::_confirmExit(std::string_view question, Action onYes, bool darkScreen) {
    _setControls(false);
    const auto onAnswer = [this, onYes = std::move(onYes)](bool yes) {
        if (!yes)
            return _setControls(true);
        // Runs before the exit event, so its listeners find whatever `onYes` has stored.
        onYes();
        _exit();
    };
    _host.ask(question, onAnswer, darkScreen);
}

void Panel::_exit() {
    _setControls(false);
    dispatchEventWith(_exitEvent, _exitBubbles);
}

void Panel::_advanceTweens() {
    _tweens.advanceTime(Global::TIMEDELTA);
}
