/*
 * Puts a tutorial's picture show and its heading on a card. The show runs the script and hands
 * each heading back through a callback, which writes it to two text fields, a white one and its
 * shadow. The owner has to call updateTutorial every frame to keep the show moving.
 */
#include "panels/Tutorial.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "engine/display/TextField.h"
#include "panels/PictureShow.h"
#include "services/SoundNames.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"

namespace {
constexpr int WIDTH = 300;
constexpr int HEIGHT = 200;
constexpr Rect HEADING{25, 6, WIDTH - 50, 60}; // From the box's corner, just inside its rim.
} // namespace

Tutorial::Tutorial(std::string_view id, std::string_view gameMode)
    : Panel(Global::EVENT_EXIT_TUTORIAL), _id(id), _gameMode(gameMode) {}

void Tutorial::_init() {
    addDarkScreen(*this);
    const Rect box = _addBox(Global::BOX_BLUE, WIDTH, HEIGHT, false);
    _addCloseButton(box, Audio::SFX_BUTTONCLICK);

    // The callback uses both heading fields, which don't exist yet, so the show must not start
    // until they have been made.
    _show = add<PictureShow>(Global::tutorial(_gameMode, _id), [this](std::string_view heading) {
        _heading->setText(heading);
        _headingShadow->setText(heading);
    });
    _show->setPosition(box.corner());
    // Added before the white heading and one pixel down and right of it, so that it shows from
    // underneath as a shadow.
    _headingShadow = _addHeading(box.corner() + Point{1, 1}, Global::COL_BLACK);
    _heading = _addHeading(box.corner(), Global::COL_WHITE);
    _show->start();
}

TextField* Tutorial::_addHeading(Point corner, Colour colour) {
    TextField* heading = addLabel(*this, HEADING.movedBy(corner), "", Global::ALAGARDOUTLINEDFONT, colour);
    heading->setAlign(HAlign::Centre, VAlign::Top);
    return heading;
}

void Tutorial::updateTutorial() {
    _show->update();
}
