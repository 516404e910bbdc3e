#pragma once

#include "minigames/EndScreen.h"
#include "minigames/dice/DiceRules.h"

// What follows every throw of the dice: the three faces, their prize and how the game stands.
class DiceResultsScreen : public EndScreen {
public:
    DiceResultsScreen(const DiceRules::Throw& faces, int stake, int earlierWinnings, int throwsRemaining);

    // Of this throw alone.
    int winnings() const { return _winnings; }

private:
    void _init() override;

    DiceRules::Throw _faces;
    int _winnings;
    int _earlierWinnings;
    int _throwsRemaining;
};
