/*
 * Draws a small panel with a progress bar and moves the bar's marker on with each call to main().
 * A touch that ends inside the panel refills a short boost counter, which main() spends a frame at
 * a time on extra distance. Both paths heed the flag set on arrival: after it the marker stands
 * still and taps announce nothing.
 */
#include "minigames/travelling/TravelStatus.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Touch.h"
#include "services/Audio.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"

namespace {

constexpr int WIDTH = 110;
constexpr int HEIGHT = 50;
constexpr Rect BAR_FRAME{5, 38, 100, 7};
constexpr Rect TRACK{6, 39, 98, 5};
constexpr Rect CAPTION{0, 5, WIDTH, 35};

constexpr Colour PANEL_COLOUR = 0x1F6899;
constexpr Colour PRESSED_COLOUR = 0x529BCC;
constexpr Colour BAR_FRAME_COLOUR = 0x3681B3;
constexpr Colour CAPTION_COLOUR = 0x73B8E5;

// Distance a frame.
constexpr int SPEED = 1;
constexpr int BOOST_SPEED = 2;
constexpr int BOOST_FRAMES = 10;

} // namespace

void TravelStatus::_init() {
    add<Box>(PANEL_COLOUR, WIDTH, HEIGHT, /*shadow=*/true, /*darkShadow=*/true);
    _fgBox = add<Box>(PRESSED_COLOUR, WIDTH, HEIGHT, /*shadow=*/true, /*darkShadow=*/true);
    _fgBox->setVisible(false);

    addQuad(*this, BAR_FRAME, BAR_FRAME_COLOUR);
    addQuad(*this, TRACK, Global::COL_BLACK);
    _marker = add<Image>("minigames/travelling-travelmarker");
    _marker->setPosition(TRACK.corner());

    addLabel(*this, CAPTION, "RAPIDLY TAP HERE TO TRAVEL FASTER", Global::SMALLFONT, CAPTION_COLOUR)
        ->setAlign(HAlign::Centre, VAlign::Top);

    // Added last so that it covers the bar and the caption. The listener hangs on this quad alone,
    // so the controls can be switched without touching the rest.
    _touchQuad = add<Quad>(WIDTH, HEIGHT);
    _touchQuad->setAlpha(0);
    enableControls();
}

void TravelStatus::enableControls() {
    _touchQuad->addEventListener(Event::TOUCH, this, &TravelStatus::_onTouch);
}

void TravelStatus::disableControls() {
    _touchQuad->removeEventListeners(this);
}

void TravelStatus::main() {
    if (_reached)
        return;
    _distanceTravelled += SPEED;
    if (_extraCharge > 0) {
        --_extraCharge;
        _distanceTravelled += BOOST_SPEED;
    }
    // The marker's own width is taken off the track, so at full distance its right edge meets the
    // track's end.
    _marker->setX(TRACK.x + (TRACK.width - _marker->width()) * _distanceTravelled / _maxDistance);
    if (_distanceTravelled >= _maxDistance) {
        _reached = true;
        dispatchEventWith(Global::TRAVELLINGSTATUS_REACHED, BUBBLES);
    }
}

void TravelStatus::_onTouch(const Touch& touch) {
    const bool inside = touch.isInside(*this);
    // Comes before the early return, so that a touch reported outside the panel clears the
    // highlight.
    _fgBox->setVisible(inside && touch.phase != TouchPhase::Ended);
    if (!inside)
        return;
    if (touch.phase == TouchPhase::Began)
        Audio::playSFX(Audio::SFX_POP);
    if (touch.phase == TouchPhase::Ended && !_reached) {
        // Set, not added to, so quick taps do not pile up: one tap is worth at most 10 * 2 = 20
        // extra distance.
        _extraCharge = BOOST_FRAMES;
        dispatchEventWith(Global::EVENT_TRAVELSTATUS_TOUCH, BUBBLES);
    }
}
