/*
 * Lays out one card for each weapon it is given, in centred rows of up to five, and asks before a
 * clicked one is used. A confirmed choice only records the action and the weapon for the battle to
 * read. The cards are also kept in _slots, so that their prices can be checked again whenever the
 * controls are switched.
 */
#include "panels/SpecialWeaponsMenu.h"

#include "data/EventNames.h"
#include "panels/SpecialWeaponSlot.h"
#include "services/Audio.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {
constexpr int WIDTH = 380;
constexpr int HEIGHT = 160;
constexpr int SLOTS_TOP = 40;
constexpr int ROW_SIZE = 5;
constexpr int SPACER = 5;
} // namespace

SpecialWeaponsMenu::SpecialWeaponsMenu(std::vector<std::string> weaponsArray)
    : Panel(Global::EVENT_EXIT_MENU), _weaponsArray(std::move(weaponsArray)) {}

void SpecialWeaponsMenu::_init() {
    addDarkScreen(*this);
    const Rect box = _addBox(Global::BOX_GREY, WIDTH, HEIGHT);
    _addTitle("Special Weapons", box, 10);
    _addCloseButton(box);
    _addSlots(box.y + SLOTS_TOP);
}

void SpecialWeaponsMenu::_addSlots(double top) {
    const int count = static_cast<int>(_weaponsArray.size());
    for (int i = 0; i < count; ++i) {
        auto* slot = _slots.emplace_back(_control(add<SpecialWeaponSlot>(_weaponsArray[i])));
        const int pitch = slot->imgWidth() + SPACER;
        // The last card's spacer is taken off. Three cards 60 wide make 3 * 65 - 5 = 190. A second
        // row starts at the same left edge, even if it is shorter.
        const double left = centredIn(Global::stageW(), std::min(count, ROW_SIZE) * pitch - SPACER);
        // Card 6, counting from 0, lands in column 1 of row 1.
        slot->setPosition(left + i % ROW_SIZE * pitch, top + i / ROW_SIZE * (slot->imgHeight() + SPACER));
        // The slot sends this event without BUBBLES, so each one is listened to directly.
        slot->addEventListener(Global::EVENT_SPECIALWEAPON_CLICK, this, &SpecialWeaponsMenu::_onSlotClick);
    }
}

void SpecialWeaponsMenu::_setControls(bool on) {
    Panel::_setControls(on);
    // Gems that were in the air when the battle paused may have landed since.
    for (SpecialWeaponSlot* slot : _slots)
        slot->checkPrice();
}

void SpecialWeaponsMenu::_onSlotClick(Event& event) {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    // The ID is copied into the callback, which may run after the event is gone.
    const auto choose = [this, weapon = event.target<SpecialWeaponSlot>().weaponID()] {
        _nextAction = Global::NEXTACTION_USESPECIALWEAPON;
        _weaponUsed = weapon;
    };
    _confirmExit("You sure you want to use this special weapon?", choose, false);
}
