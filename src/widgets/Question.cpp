#include "widgets/Question.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "services/Audio.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"
#include "widgets/Placing.h"

namespace {
constexpr int BOX_WIDTH = 220;
constexpr int BOX_HEIGHT = 130;
constexpr int MARGIN = 5;
constexpr int TEXT_HEIGHT = 60;

// How soon and how near a second tap must follow to belong to the first.
constexpr int DOUBLE_TAP_FRAMES = 21;
constexpr int DOUBLE_TAP_REACH = 6;
} // namespace

void Question::_init() {
    add<Box>(Global::BOX_DARK_GREY, BOX_WIDTH, BOX_HEIGHT, /*shadow=*/true, /*darkShadow=*/true);
    addLabel(*this, {MARGIN, MARGIN, BOX_WIDTH - 2 * MARGIN, TEXT_HEIGHT}, _question, Global::ALAGARDOUTLINEDFONT);

    constexpr int buttonY = TEXT_HEIGHT + 2 * MARGIN;
    _addButton("button-green", "yes", true)->setPosition(2 * MARGIN, buttonY);
    DisplayObject* no = _addButton("button-red", "cross", false);
    no->setPosition(BOX_WIDTH - 2 * MARGIN - no->width(), buttonY);

    centreOnStage(*this);
    if (const std::optional<Point> tap = stage()->lastTouch())
        _guardAgainstDoubleTap(*tap);
}

// Yes often appears under the very finger that asked, so for a moment an unseen patch takes the touches on that spot.
void Question::_guardAgainstDoubleTap(Point firstTap) {
    auto* patch = add<Quad>(2 * DOUBLE_TAP_REACH, 2 * DOUBLE_TAP_REACH);
    patch->setAlpha(0);
    patch->setPosition(globalToLocal(firstTap) - Point{DOUBLE_TAP_REACH, DOUBLE_TAP_REACH});
    stage()->addEventListener(Event::ENTER_FRAME, this, [this, patch] {
        if (++_age == DOUBLE_TAP_FRAMES)
            removeChild(patch);
    });
}

DisplayObject* Question::_addButton(std::string_view faces, std::string_view icon, bool meansYes) {
    PixelButton* button = addButton(*this, faces, icon);
    button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [this, meansYes] {
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        _yesPressed = meansYes;
        dispatchEventWith(Global::EVENT_EXIT_QUESTION, BUBBLES);
    });
    return button;
}
