#pragma once

#include "data/BattleWords.h"
#include "data/ScreenWords.h"
#include "panels/Panel.h"

// The special weapons on offer. It brings its own dark screen, ends with EVENT_EXIT_MENU, and spends nothing itself.
class SpecialWeaponsMenu : public Panel {
public:
    explicit SpecialWeaponsMenu(std::vector<std::string> weaponsArray);

    std::string_view nextAction() const { return _nextAction; }
    const std::string& weaponUsed() const { return _weaponUsed; }

private:
    std::string_view _nextAction = Global::NEXTACTION_RESUME;
    std::string _weaponUsed{Global::NULL_TEXT};
};
