#include "minigames/travelling/CoachArcher.h"

#include "data/Events.h"
#include "data/Maths.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"

#include <numbers>

namespace {

constexpr Rect SQUARE{0, 0, CoachArcher::SIZE, CoachArcher::SIZE};
constexpr Point PIVOT{25, 25};
constexpr Point SHOOTER_PIVOT{2, 2};
constexpr int FIREPOINT_RADIUS = 25;
constexpr double HALF_TURN = std::numbers::pi;

constexpr Rect BAR{5, 42, 40, 4};
constexpr Rect BAR_FILL{6, 43, 38, 2};
constexpr Colour READY_COLOUR = 0x008800;
constexpr Colour RECHARGING_COLOUR = 0x880000;

constexpr int NO_OF_DOTS = 5;
constexpr int DOT_SIZE = 2;
// The dots spread out with the pull, between these lengths of it.
constexpr int MIN_DIST = 20;
constexpr int MAX_DIST = 90;

} // namespace

void CoachArcher::_init() {
    add<Quad>(SIZE, SIZE)->setAlpha(0);
    add<Image>("minigames/travelling-stagecoach-archer-bg");
    add<Quad>(BAR.width, BAR.height, Global::COL_BLACK)->setPosition(BAR.x, BAR.y);
    _barQuadFG = add<Quad>(BAR_FILL.width, BAR_FILL.height, READY_COLOUR);
    _barQuadFG->setPosition(BAR_FILL.x, BAR_FILL.y);

    _aimImage = add<Image>("minigames/travelling-stagecoach-archer-shooter");
    _aimImage->setPivot(SHOOTER_PIVOT.x, SHOOTER_PIVOT.y);
    _aimImage->setPosition(PIVOT);

    _dots = add<Sprite>();
    _dots->setPosition(PIVOT);
    _dots->setTouchable(false);
    for (int i = 0; i < NO_OF_DOTS; ++i)
        _dots->add<Quad>(DOT_SIZE, DOT_SIZE)->centrePivot();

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
        _aim(finger);
        if (isReady() && !inside)
            _fire();
        return _rest();
    }

    _touched = inside;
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
    _dots->setVisible(isReady() && _fingerDown);
}

void CoachArcher::_aim(Point finger) {
    _aimImage->setRotation(Global::getAngle(PIVOT.x, PIVOT.y, finger.x, finger.y) + HALF_TURN);
}

void CoachArcher::_placeDots(Point finger) {
    const int step = std::clamp(toInt((finger - PIVOT).length()), MIN_DIST, MAX_DIST) / (NO_OF_DOTS + 1);
    const Point direction = Point::towards(_aimImage->rotation());
    for (int i = 0; i < NO_OF_DOTS; ++i)
        _dots->children()[i]->setPosition(direction * (_aimImage->width() + (i + 1) * step));
}

void CoachArcher::_fire() {
    const double angle = _aimImage->rotation();
    const Point pivot = position() + PIVOT;
    dispatchEventWith(Global::EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER, BUBBLES,
                      FireCoachArcherData{angle, pivot, pivot + Point::towards(angle) * FIREPOINT_RADIUS});
    _discharge();
}

void CoachArcher::_rest() {
    _fingerDown = false;
    _aimImage->setRotation(HALF_TURN);
    _dots->setVisible(false);
    for (const auto& dot : _dots->children())
        dot->setPosition({});
}
