#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"
#include "minigames/dice/DiceRules.h"

class Dice;

// The walled wooden tray in the middle of the stage. The dice that tumble in it only show a throw: their faces are
// settled before they leave the hand.
class DiceTray : public Sprite {
public:
    DiceTray();

    void throwDice(const DiceRules::Throw& faces);
    // One frame.
    void update();
    // Dice have been thrown, and all of them lie still.
    bool diceAreAtRest() const;
    void removeAllDice();

private:
    struct Die {
        physics::Body* body;
        Dice* graphic;
    };

    Rect _area;
    physics::Space _space;
    std::vector<Die> _dice;
};
