/*
 * Writes a skirmish mode's title, description and record on a wide button, and turns the plain
 * button click into an event of its own that bubbles, so that a menu can listen in one place for
 * all its modes.
 */
#include "panels/SkirmishButton.h"

#include "data/EventNames.h"
#include "data/ModeQueries.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Builders.h"

namespace {
constexpr Colour PLAYED = 0x55FF55;
constexpr Colour UNPLAYED = 0xFF7777;
} // namespace

void SkirmishButton::_init() {
    addLabel(*this, {0, 5, imgWidth(), 16}, Global::getSkirmishTitle(_id), Global::ALAGARDOUTLINEDFONT);
    addLabel(*this, {0, 22, imgWidth(), 12}, Global::getSkirmishInfo(_id), Global::SMALLFONT);

    // A time of zero or less stands for a mode without a record, and picks both the wording and
    // the colour.
    const int best = Settings::getSkirmishTime(_id);
    const std::string record =
        best > 0 ? "Your best time is: " + Global::convertSecondsToTime(best) : "You haven't played this mode yet";
    addLabel(*this, {0, 34, imgWidth(), 12}, record, Global::SMALLFONT, best > 0 ? PLAYED : UNPLAYED);

    addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [this] {
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        dispatchEventWith(Global::EVENT_SKIRMISHBUTTON_CLICK, BUBBLES);
    });
}
