/*
 * Turns a pull on the archer's square into an arrow. The finger sets the shooter's rotation,
 * opposite to itself, and the dots and the shot both read their angle from there, so aiming has to
 * come before either. Lifting the finger outside the square fires if the weapon is charged;
 * lifting it inside calls the shot off. Either way everything returns to rest.
 */
#include "minigames/travelling/CoachArcher.h"

#include "data/Events.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "widgets/AimDots.h"
#include "widgets/Builders.h"

namespace {

constexpr Rect SQUARE{0, 0, CoachArcher::SIZE, CoachArcher::SIZE};
constexpr Point PIVOT{25, 25};
constexpr Point SHOOTER_PIVOT{2, 2};
constexpr int FIREPOINT_RADIUS = 25;

constexpr Rect BAR{5, 42, 40, 4};
constexpr Rect BAR_FILL{6, 43, 38, 2};
constexpr Colour READY_COLOUR = 0x008800;
constexpr Colour RECHARGING_COLOUR = 0x880000;

constexpr int NO_OF_DOTS = 5;
// The dots spread out with the pull, between these lengths of it.
constexpr int MIN_DIST = 20;
constexpr int MAX_DIST = 90;

} // namespace

void CoachArcher::_init() {
    add<Quad>(SIZE, SIZE)->setAlpha(0);
    add<Image>("minigames/travelling-stagecoach-archer-bg");
    addQuad(*this, BAR, Global::COL_BLACK);
    _barQuadFG = addQuad(*this, BAR_FILL, READY_COLOUR);

    _aimImage = add<Image>("minigames/travelling-stagecoach-archer-shooter");
    _aimImage->setPivot(SHOOTER_PIVOT.x, SHOOTER_PIVOT.y);
    _aimImage->setPosition(PIVOT);

    _dots = add<AimDots>(NO_OF_DOTS);
    _dots->setPosition(PIVOT);
    // The dots reach out past the square, and would otherwise catch touches there.
    _dots->setTouchable(false);

    _rest();
    enableControls();
}

void CoachArcher::disableControls() {
    CoachWeapon::disableControls();
    _rest();
}

void CoachArcher::_onTouch(const Touch& touch) {
    const Point finger = touch.locationIn(*this);
    const bool inside = SQUARE.strictlyContains(finger);
    if (touch.phase == TouchPhase::Ended) {
        _touched = false;
        // Moves do not aim during a recharge, so the rotation may be out of date. It is set from
        // the last finger position before the shot reads it.
        _aim(finger);
        if (isReady() && !inside)
            _fire();
        return _rest();
    }

    _touched = inside;
    // Set only by a touch that begins inside, then kept while the finger wanders out, until the
    // archer returns to rest.
    _fingerDown |= touch.phase == TouchPhase::Began && inside;
    if (isReady()) {
        _aim(finger);
        _placeDots(finger);
        _dots->setVisible(_fingerDown);
    }
}

void CoachArcher::_showCharge(double share) {
    _barQuadFG->setScaleX(share);
    _barQuadFG->setColour(isReady() ? READY_COLOUR : RECHARGING_COLOUR);
    // A finger held down through the recharge gets its dots back here once the weapon is ready,
    // even if it does not move.
    _dots->setVisible(isReady() && _fingerDown);
}

void CoachArcher::_aim(Point finger) {
    _aimImage->setRotation((finger - PIVOT).angle() + HALF_TURN);
}

void CoachArcher::_placeDots(Point finger) {
    // The step is in whole pixels: a pull of 10 counts as 20 and gives 3, and one of 90 or more
    // gives 15.
    const int step = std::clamp(wholeDistance(PIVOT, finger), MIN_DIST, MAX_DIST) / (NO_OF_DOTS + 1);
    _dots->point(_aimImage->rotation(), step, _aimImage->width());
}

void CoachArcher::_fire() {
    const double angle = _aimImage->rotation();
    // The square's own position is added, so both points are in the parent's coordinates. The
    // arrow starts 25 pixels from the pivot, on the side away from the finger.
    const Point pivot = position() + PIVOT;
    dispatchEventWith(Global::EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER, BUBBLES,
                      FireCoachArcherData{angle, pivot, pivot + Point::towards(angle) * FIREPOINT_RADIUS});
    _discharge();
}

void CoachArcher::_rest() {
    // Without this, the dots would show again at the next change of the charge, with no finger
    // down.
    _fingerDown = false;
    _aimImage->setRotation(HALF_TURN);
    _dots->setVisible(false);
    _dots->point(0, 0);
}
