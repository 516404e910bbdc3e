/*
 * Builds the weapons that the route calls for, then passes each frame and each switching of the
 * controls on to them through one list. Shots leave the weapons as events: a button's click goes
 * straight to the missiles layer, while the archer's shot comes here first to have its point and
 * angle unpacked.
 */
#include "minigames/travelling/CoachDefences.h"

#include "data/Events.h"
#include "minigames/travelling/CoachArcher.h"
#include "minigames/travelling/CoachMissiles.h"
#include "minigames/travelling/Journey.h"
#include "minigames/travelling/RechargeButton.h"
#include "widgets/Placing.h"

namespace {

// From standing on the middle of the coach's box to standing on its roof.
constexpr Point ARCHER_OFFSET{-3, 10};

} // namespace

void CoachDefences::_init() {
    const Rect coach = Journey::coachBox();
    _addButton("minigames/travelling-droprock-button", "DROP\nROCK", coach.x, &CoachMissiles::dropRockBehind);
    if (_route.riders)
        _addButton("minigames/travelling-firearrow-button", "FIRE\nARROW", coach.right(),
                   &CoachMissiles::fireArrowInFront);
    if (_route.gliders)
        _addArcher();
}

void CoachDefences::_addButton(const std::string& name, std::string_view text, double x,
                               void (CoachMissiles::*launch)()) {
    const Rect coach = Journey::coachBox();
    auto* button = add<RechargeButton>(name, text);
    // `x` is an edge of the coach, so the button straddles it, with half its width sticking out.
    button->setPosition(x - button->imgWidth() / 2, coach.y + centredIn(coach.height, button->imgHeight()));
    button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, &_missiles, launch);
    _weapons.push_back(button);
}

void CoachDefences::_addArcher() {
    const Rect coach = Journey::coachBox();
    _coachArcher = add<CoachArcher>();
    // With a coach 100 wide and a square of 50, he starts 25 - 3 = 22 in from the left edge and 50
    // - 10 = 40 above the top.
    _coachArcher->setPosition(Point{coach.x + centredIn(coach.width, CoachArcher::SIZE), coach.y - CoachArcher::SIZE} +
                              ARCHER_OFFSET);
    // His height at rest. Each update adds the dip to this and not to the current height, so dips
    // cannot pile up.
    _coachArcherYPos = _coachArcher->y();
    _coachArcher->addEventListener(Global::EVENT_MINIGAME_TRAVELLING_FIRE_COACHARCHER, this,
                                   &CoachDefences::_fireArcher);
    _weapons.push_back(_coachArcher);
}

void CoachDefences::_fireArcher(Event& event) {
    event.stopPropagation();
    const auto& shot = event.data<FireCoachArcherData>();
    _missiles.launchArrow(shot.firePoint, shot.fireAngle);
}

void CoachDefences::update(double coachDip) {
    for (CoachWeapon* weapon : _weapons)
        weapon->main();
    if (_coachArcher)
        _coachArcher->setY(_coachArcherYPos + coachDip);
}

void CoachDefences::enableControls() {
    for (CoachWeapon* weapon : _weapons)
        weapon->enableControls();
}

void CoachDefences::disableControls() {
    for (CoachWeapon* weapon : _weapons)
        weapon->disableControls();
}
