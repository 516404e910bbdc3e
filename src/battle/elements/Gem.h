#pragma once

#include "battle/elements/Pickup.h"

// A gem spilled by a goblin: rarer than a coin, and quicker to vanish. Its position is its centre.
class Gem : public Pickup {
public:
    Gem();

    void updateGem() { _age(); }

private:
    void _init() override;
};
