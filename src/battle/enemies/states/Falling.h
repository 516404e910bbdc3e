#pragma once

#include "battle/enemies/states/State.h"

// What the living and the dead share once nothing holds them up: physics moves them, and they flail as they drop.
class Falling : public State {
public:
    void Update() override;

protected:
    Falling(Enemy& enemy, std::string_view name, bool dead);
};
