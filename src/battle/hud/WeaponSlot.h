#pragma once

#include "battle/elements/Blink.h"
#include "engine/display/Sprite.h"
#include "widgets/Charge.h"

class Image;
class PixelButton;
class SparkleArea;
class TextField;
struct WeaponRow;

// One place in the row of weapons: the rock that it will drop next, what that costs, and how far it has recharged.
// The battle listens for touches on it and decides which slot is highlighted.
class WeaponSlot : public Sprite {
public:
    // Slots count from 1, and the first starts out highlighted.
    WeaponSlot(std::string_view gameMode, int id);

    const std::string& currentWeapon() const;
    int cost() const;
    bool isReady() const { return _ready; }
    // How full its bar is, from 0 to 1.
    double chargeShare() const { return _charge.share(); }
    // By the coins given to the last update.
    bool canAfford() const { return _coins >= cost(); }

    bool highlighted() const;
    void highlightOn();
    void highlightOff();
    void enableSlot();
    void disableSlot();

    // Spends the rock, if it is ready, and starts on the next.
    void useWeapon();
    void updateSlot(int coins, double rechargeStep, bool blessed);

private:
    void _init() override;

    struct Look;
    static const Look READY;
    static const Look RECHARGING;
    static const Look UNAFFORDABLE;

    TextField* _addLabel(std::string_view font, double y);
    void _addChargeBar();
    void _loadNextWeapon();
    void _setLook(const Look& look);

    int _id;
    // The rocks from which it draws.
    std::vector<std::string> _weaponLib;
    const WeaponRow* _weapon = nullptr;
    Charge _charge;
    bool _ready = false;
    int _coins = 0;
    const Look* _look = nullptr;
    Blink _readyBlink;

    PixelButton* _button = nullptr;
    Image* _highlight = nullptr;
    Image* _weaponImage = nullptr;
    TextField* _costText = nullptr;
    TextField* _rockIDText = nullptr;
    DisplayObject* _barFill = nullptr;
    SparkleArea* _sparkleArea = nullptr;
};
