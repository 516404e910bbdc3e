#pragma once

#include <array>
#include <string>

class Defenders;
class Flags;

enum class Blessing { Armoury, Money, Flags, Crossbows, Archers };

// The fairy's five gifts, and how long each has left to run. Different ones run side by side.
class Blessings {
public:
    Blessings(Flags& flags, Defenders& defenders) : _flags(flags), _defenders(defenders) {}

    // Starts one of those that this castle has a use for, and returns what the player is told.
    const std::string& triggerFairyBonus();
    // Gives it its full time, even if it is already running.
    void bless(Blessing blessing);
    void update();

    bool isActive(Blessing blessing) const { return _framesLeft[static_cast<int>(blessing)] > 0; }
    // How many times as fast its weapons recharge: 1 unless it is running.
    double rechargeMultiplier(Blessing blessing) const;

private:
    Flags& _flags;
    Defenders& _defenders;
    std::array<int, 5> _framesLeft{};
};
