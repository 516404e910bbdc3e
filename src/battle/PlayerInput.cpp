/*
 * Turns touches into aiming, rock drops and burst electric balls through two listeners. The one on
 * the stage follows the finger anywhere; the one on the drop area moves the aim and, on lifting,
 * drops a rock from the highlighted slot. The Hud says which slot that is and whether it can fire,
 * both for the look of the aim and again at the drop.
 */
#include "battle/PlayerInput.h"

#include "battle/Hud.h"
#include "battle/elements/ElectricBall.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/AimImage.h"
#include "battle/hud/WeaponSlot.h"
#include "data/BattleSetup.h"
#include "engine/display/Stage.h"
#include "services/Audio.h"
#include "widgets/CastleTopDropArea.h"

namespace {

// The drop area's opacity while the finger is in it, and after the finger has strayed out.
constexpr double AIMING_ALPHA = 0.5;
constexpr double STRAYED_ALPHA = 0.15;

} // namespace

PlayerInput::PlayerInput(Battlefield& field, const Hud& hud) : _field(field), _hud(hud) {
    const Rect area = field.castle.dropArea();
    _dropArea = field.scene.mainLayer.add<CastleTopDropArea>(area.width, area.height);
    _dropArea->setPosition(area.corner());
    _aimImage = field.scene.mainLayer.add<AimImage>();
    // The picture lies above the drop area and is moved to the finger, so it must let touches
    // through.
    _aimImage->setTouchable(false);
    _showAim(false, 0);
}

void PlayerInput::enableControls() {
    _dropArea->stage()->addEventListener(Event::TOUCH, this, &PlayerInput::_onStageTouch);
    // With rocks disabled the finger is still followed and balls still burst.
    if (!_field.setup.rocksDisabled)
        _dropArea->addEventListener(Event::TOUCH, this, &PlayerInput::_onDropAreaTouch);
}

void PlayerInput::disableControls() {
    _dropArea->stage()->removeEventListener(Event::TOUCH, this);
    _dropArea->removeEventListener(Event::TOUCH, this);
    // A drag cut short here gets no Ended touch to hide the aim.
    _showAim(false, 0);
}

void PlayerInput::updateAim() {
    if (const WeaponSlot* slot = _hud.highlightedSlot()) {
        _aimImage->setReady(_hud.canFire(*slot));
        _dropArea->setReady(_hud.canFire(*slot));
    }
}

void PlayerInput::_onStageTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) {
        _finger.reset();
        return;
    }
    _finger = touch.position;
    _popElectricBall(touch.position);
}

void PlayerInput::_popElectricBall(Point at) {
    const Actor<ElectricBall> ball = _field.missiles.electricBalls().find([at](const ElectricBall& candidate) {
        return wholeDistance(at, candidate.position()) <= Global::ELECTRICBALL_TOUCHDIST;
    });
    if (!ball.isPresent())
        return;
    _field.missiles.burstElectricBall(ball);
    Audio::playSFX(Audio::SFX_PROPELLERBREAK);
    Audio::playSFX(Audio::SFX_ELECTRICARC2);
}

void PlayerInput::_onDropAreaTouch(const Touch& touch) {
    const Point at = touch.position;
    const bool inside = _field.castle.dropArea().contains(at);
    _aimImage->setPosition(at);
    if (touch.phase == TouchPhase::Ended) {
        _showAim(false, 0);
        if (inside)
            _drop(at);
    } else if (touch.phase == TouchPhase::Began || inside) {
        _showAim(true, AIMING_ALPHA);
        // The speed is the sideways step since the last touch, so from x = 100 to 112 it is 12. A
        // new touch starts at 0, as the stored x belongs to an earlier drag.
        _field.rocks.setFlickSpeed(touch.phase == TouchPhase::Began ? 0 : toInt(at.x - _lastTouchPointX));
        _lastTouchPointX = toInt(at.x);
    } else {
        // Letting go out here drops nothing; coming back inside resumes the aim.
        _showAim(false, STRAYED_ALPHA);
    }
}

void PlayerInput::_showAim(bool aiming, double areaAlpha) {
    _aimImage->setVisible(aiming);
    _dropArea->setAlpha(areaAlpha);
}

void PlayerInput::_drop(Point at) {
    WeaponSlot* slot = _hud.highlightedSlot();
    // Checked before anything changes, so nothing is spent or logged unless a rock falls.
    if (!slot || !_hud.canFire(*slot))
        return;
    const RockActor rock = _field.rocks.drop(slot->currentWeapon(), at);
    _field.payout.spend(slot->cost());
    slot->useWeapon();
    _field.log.use(rock->rockType());
    Audio::playSFX(Audio::SFX_ROCKDROP);
}
