#pragma once

#include "data/BattleWords.h"
#include "data/ScreenWords.h"
#include "panels/Panel.h"

class SpecialWeaponSlot;

// The special weapons that a battle offers, one card each. It brings its own dark screen and ends with EVENT_EXIT_MENU;
// calling the weapon and taking the gems are left to the battle.
class SpecialWeaponsMenu : public Panel {
public:
    explicit SpecialWeaponsMenu(std::vector<std::string> weaponsArray);

    std::string_view nextAction() const { return _nextAction; }
    // NULL_TEXT unless a weapon was chosen.
    const std::string& weaponUsed() const { return _weaponUsed; }

private:
    void _init() override;
    void _addSlots(double top);
    void _setControls(bool on) override;
    void _onSlotClick(Event& event);

    std::vector<std::string> _weaponsArray;
    std::vector<SpecialWeaponSlot*> _slots;
    std::string_view _nextAction = Global::NEXTACTION_RESUME;
    std::string _weaponUsed{Global::NULL_TEXT};
};
