#pragma once

#include "battle/enemies/states/Falling.h"

// A flyer that has lost its balloon, propeller or parachute. The battle sees how hard it lands.
class StateFallingLive : public Falling {
public:
    explicit StateFallingLive(Enemy& enemy) : Falling(enemy, Global::STATE_FALLINGLIVE, false) {}
};
