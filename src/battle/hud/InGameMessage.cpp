/*
 * Shows a text on a shadowed box that fades in, waits and fades out. It starts transparent, and
 * updateMessage, called once a frame, carries it through its life.
 */
#include "battle/hud/InGameMessage.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "widgets/Placing.h"

namespace {

constexpr int TEXT_WIDTH = 300;
constexpr int MARGIN = 5;
constexpr int FADE_TIME = 10;

struct Pane {
    Colour colour;
    double alpha;
    int offset;
};
constexpr Pane SHADOW{Global::COL_BLACK, 0.25, 4};
constexpr Pane BOX{0x333333, 0.65, 0};

} // namespace

InGameMessage::InGameMessage(std::string_view text) : _message(text), _fade(FADE_TIME) {
    setTouchable(false);
    setAlpha(0);
}

void InGameMessage::updateMessage() {
    _fade.update();
    setAlpha(_fade.alpha());
    // With a fade of 10 this comes on the 369th update, when alpha has reached 0.
    if (_fade.hasJustGone())
        dispatchEventWith(Global::EVENT_EXIT_INGAMEMESSAGE, BUBBLES);
}

void InGameMessage::_init() {
    // The text goes in first because both panes take their size from it; bringToFront then lifts
    // it above them.
    auto* text = add<TextField>(TEXT_WIDTH, 0, _message, Global::ALAGARDOUTLINEDFONT);
    text->setAutoSize(AutoSize::Vertical);
    // The shadow comes first so that the box covers it, all but the four pixels by which it is
    // shifted.
    for (const Pane& pane : {SHADOW, BOX}) {
        auto* quad = add<Quad>(text->width() + 2 * MARGIN, text->height() + 2 * MARGIN, pane.colour);
        quad->setAlpha(pane.alpha);
        quad->setPosition(pane.offset - MARGIN, pane.offset - MARGIN);
    }
    bringToFront(text);
    centreOnStage(*this);
}
