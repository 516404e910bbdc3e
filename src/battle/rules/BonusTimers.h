#pragma once

#include "data/Values.h"

#include <string_view>

struct Battlefield;

// The visitors that no script sends. Each one that the level allows comes every few minutes: a fairy, a goblin with a
// sack of treasure, or one with a load of dynamite.
class BonusTimers {
public:
    explicit BonusTimers(Battlefield& field);

    // Once a running frame, until the game is over.
    void update();

private:
    struct Visitor {
        std::string_view bonus;
        // In frames.
        IntPair interval;
        int timer = 0;
    };

    Battlefield& _field;
    std::vector<Visitor> _visitors;
};
