/*
 * Puts the battle's buttons, weapon slots and counters on the field's layers and keeps plain
 * pointers to them. Touches on a slot arrive through the listeners that enableControls() sets, and
 * end in a change of highlight. highlightedSlot() reads the choice back from the slots themselves,
 * so there is no separate record to keep in step. Costs are checked against the field's purse at
 * the moment of asking.
 */
#include "battle/Hud.h"

#include "battle/field/Battlefield.h"
#include "battle/hud/HeaderBar.h"
#include "battle/hud/SpecialMenuButton.h"
#include "battle/hud/WeaponSlot.h"
#include "data/BattleSetup.h"
#include "data/Layout.h"
#include "data/ScreenWords.h"
#include "engine/display/Touch.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/PixelButton.h"

Hud::Hud(Battlefield& field, std::string_view gameMode) : _field(field) {
    Sprite& layer = field.scene.interfaceLayer;
    _systemMenuButton = layer.add<PixelButton>("button-system");
    if (!field.setup.availableSpecial.empty()) {
        _specialMenuButton = layer.add<SpecialMenuButton>();
        _specialMenuButton->setX(Global::stageW() - _specialMenuButton->imgWidth());
    }
    _headerBar = field.scene.topLayer.add<HeaderBar>(field.setup.coinsAvailable,
                                                     field.setup.gemsAvailable || Settings::gems() > 0);
    _headerBar->setY(Global::FLOOR_Y);
    _addSlots(gameMode);
    // Must follow the building, as it walks the slots and uses the system button without a null
    // check.
    disableControls();
}

void Hud::_addSlots(std::string_view gameMode) {
    // The campaign shows the places that are still to be earned.
    const int inUse = _field.setup.weaponSlots;
    // Places beyond `inUse` get a locked picture, which stays out of `_slots` and so is never
    // enabled, chosen or updated. With 3 in use and 5 places, i = 0 to 2 become slots numbered 1
    // to 3, and i = 3 and 4 are locked.
    const int places = gameMode == Global::MODE_CAMPAIGN ? Global::MAX_WEAPON_SLOTS : inUse;
    const int left = (Global::stageW() - places * Global::SLOTWIDTH) / 2;
    Sprite& layer = _field.scene.interfaceLayer;
    for (int i = 0; i < places; ++i) {
        DisplayObject* place = nullptr;
        if (i < inUse)
            place = _slots.emplace_back(layer.add<WeaponSlot>(gameMode, i + 1));
        else
            place = layer.add<Image>("buttons/slotweapon-locked");
        place->setX(left + i * Global::SLOTWIDTH);
    }
}

void Hud::enableControls() {
    for (WeaponSlot* slot : _slots) {
        slot->addEventListener(Event::TOUCH, this, [this, slot](Event& event) { _onSlotTouch(*slot, event); });
        slot->enableSlot();
    }
    _systemMenuButton->enableControls();
    if (_specialMenuButton)
        _specialMenuButton->enableControls();
}

void Hud::disableControls() {
    for (WeaponSlot* slot : _slots) {
        slot->removeEventListener(Event::TOUCH, this);
        slot->disableSlot();
    }
    _systemMenuButton->disableControls();
    if (_specialMenuButton)
        _specialMenuButton->disableControls();
}

void Hud::updateWeaponSlots() {
    const Blessings& blessings = _field.blessings;
    for (WeaponSlot* slot : _slots)
        slot->updateSlot(_field.payout.purse(), blessings.rechargeMultiplier(Blessing::Armoury),
                         blessings.isActive(Blessing::Armoury));
}

void Hud::update() {
    _headerBar->updateHeader(_field.score, _field.payout.purse(), Settings::gems(),
                             _field.blessings.isActive(Blessing::Money));
    if (_specialMenuButton)
        _specialMenuButton->updateButton(1);
}

WeaponSlot* Hud::highlightedSlot() const {
    const auto found = std::ranges::find_if(_slots, &WeaponSlot::highlighted);
    return found == _slots.end() ? nullptr : *found;
}

bool Hud::canFire(const WeaponSlot& slot) const {
    // The whole purse may go: a cost of 50 passes with 50 in the purse and fails with 49.
    return slot.isReady() && slot.cost() <= _field.payout.purse();
}

void Hud::_onSlotTouch(WeaponSlot& touched, Event& event) {
    if (event.data<Touch>().phase != TouchPhase::Ended)
        return;
    // Clearing every slot first leaves just the touched one lit, even if it was lit already. A
    // slot that cannot fire is still chosen; only the sound differs.
    for (WeaponSlot* slot : _slots)
        slot->highlightOff();
    touched.highlightOn();
    Audio::playSFX(canFire(touched) ? Audio::SFX_WEAPONSELECT : Audio::SFX_WEAPONSELECTNOTREADY);
}
