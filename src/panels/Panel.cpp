#include "panels/Panel.h"

#include "data/ScreenWords.h"
#include "services/Audio.h"
#include "widgets/Box.h"
#include "widgets/Labels.h"
#include "widgets/Placing.h"

namespace {
constexpr int TITLE_HEIGHT = 16;
constexpr int TITLE_MARGIN = 10;
} // namespace

Panel::Panel(std::string_view exitEvent, bool exitBubbles) : _exitEvent(exitEvent), _exitBubbles(exitBubbles) {
    setY(Global::STAGEH);
    _controls.on();
}

Rect Panel::_addBox(Colour colour, int width, int height, bool darkShadow) {
    const Rect area{centredIn(Global::stageW(), width), centredIn(Global::STAGEH, height), 1.0 * width, 1.0 * height};
    add<Box>(colour, width, height, true, darkShadow)->setPosition(area.x, area.y);
    return area;
}

TextField* Panel::_addTitle(std::string_view title, const Rect& box, int drop) {
    const Rect field{box.x + TITLE_MARGIN, box.y + drop, box.width - 2 * TITLE_MARGIN, TITLE_HEIGHT};
    return _addText(field, title, Global::ALAGARDOUTLINEDFONT);
}

TextField* Panel::_addText(const Rect& field, std::string_view text, std::string_view font, Colour colour) {
    return addLabel(*this, field, text, font, colour);
}

PixelButton* Panel::_addButton(std::string_view face, std::string_view icon, Action onClick) {
    auto* button = add<PixelButton>(face);
    if (!icon.empty())
        button->setFGImage("buttons/buttonicon-" + std::string(icon));
    return _controls.add(button, std::move(onClick));
}

PixelButton* Panel::_addCloseButton(const Rect& box) {
    return _addCloseButton(box, Audio::SFX_BUTTONCLICKEXIT);
}

PixelButton* Panel::_addCloseButton(const Rect& box, std::string_view sound) {
    PixelButton* button = _addButton("button-x", "", [this, sound] {
        Audio::playSFX(sound);
        _exit();
    });
    button->setPosition(box.right() - button->imgWidth() / 2, box.y - button->imgHeight() / 2);
    return button;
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
