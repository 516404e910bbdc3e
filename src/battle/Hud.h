#pragma once

#include "engine/core/Tracked.h"

#include <string_view>
#include <vector>

class Event;
class HeaderBar;
class PixelButton;
class SpecialMenuButton;
class WeaponSlot;
struct Battlefield;

// What frames the battle: the pause button, the row of weapon slots, the special-weapon button, and the counters along
// the floor. A tap on a slot chooses it, and exactly one is chosen at any time.
class Hud : public Tracked {
public:
    Hud(Battlefield& field, std::string_view gameMode);

    // They start out disabled.
    void enableControls();
    void disableControls();

    void updateWeaponSlots();
    void update();

    PixelButton& pauseButton() const { return *_systemMenuButton; }
    // None when the level offers no specials.
    SpecialMenuButton* specialButton() const { return _specialMenuButton; }
    const std::vector<WeaponSlot*>& slots() const { return _slots; }
    // None when the level has no slots.
    WeaponSlot* highlightedSlot() const;
    // It has recharged, and the purse covers it.
    bool canFire(const WeaponSlot& slot) const;

private:
    void _addSlots(std::string_view gameMode);
    void _onSlotTouch(WeaponSlot& touched, Event& event);

    Battlefield& _field;
    PixelButton* _systemMenuButton = nullptr;
    SpecialMenuButton* _specialMenuButton = nullptr;
    HeaderBar* _headerBar = nullptr;
    std::vector<WeaponSlot*> _slots;
};
