#pragma once

#include "engine/display/Sprite.h"

struct WeaponRow;

// A rock's details, over a dark screen of their own: what it does, what it costs, whether it spins and how slowly it
// recharges. Its close button sends EVENT_EXIT_WEAPONINFO, once.
class WeaponInfo : public Sprite {
public:
    explicit WeaponInfo(std::string_view weaponID);

private:
    void _addHeading(const WeaponRow& weapon);
    void _addCostAndSpin(const WeaponRow& weapon, double y);
    void _addRecharge(int level, double y);
    void _addCloseButton();

    // The box and all that is on it.
    Sprite* _card = nullptr;
};
