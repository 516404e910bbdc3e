#pragma once

#include "engine/display/Sprite.h"

#include <string>

// One rock on offer before a battle. The selection screen moves it between its home in the grid and a slot.
class SelectWeaponIcon : public Sprite {
public:
    SelectWeaponIcon(std::string weaponID, Point home);

    const std::string& weaponID() const { return _weaponID; }
    Point home() const { return _home; }

private:
    std::string _weaponID;
    Point _home;
};

// The empty frame of a slot that waits for a rock.
class SelectWeaponIconBG : public Sprite {
public:
    SelectWeaponIconBG();
};
