#pragma once

#include "widgets/PixelButton.h"

#include <string>

// A special weapon's card: its name, picture and price in gems. It is greyed when the player could not pay as it was
// made. A click sends EVENT_SPECIALWEAPON_CLICK.
class SpecialWeaponSlot : public PixelButton {
public:
    explicit SpecialWeaponSlot(std::string_view weaponID);

    const std::string& weaponID() const { return _weaponID; }
    // Takes touches, or not, by the player's gems as they are now. The look stays.
    void checkPrice();

private:
    void _init() override;

    std::string _weaponID;
};
