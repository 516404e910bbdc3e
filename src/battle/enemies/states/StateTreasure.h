#pragma once

#include "battle/enemies/states/Wanderer.h"

// Taunts the castle with its sack for a while, then runs off with it.
class StateTreasure : public Wanderer {
public:
    explicit StateTreasure(Enemy& enemy) : Wanderer(enemy, Global::STATE_TREASURE) {}

protected:
    StateTreasure(Enemy& enemy, std::string_view name) : Wanderer(enemy, name) {}

private:
    void _stopWandering() override;

    bool _exiting = false;
};
