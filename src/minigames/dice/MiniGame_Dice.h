#pragma once

#include "minigames/MiniGame_BaseClass.h"
#include "minigames/dice/DiceRules.h"

class DiceTray;

// Five throws of three dice with the king's men. Nothing can be lost.
class MiniGame_Dice : public MiniGame_BaseClass {
private:
    static constexpr int NO_OF_THROWS = 5;

    void _build() override;
    void _play() override;
    void _throwDice();
    void _showResults();
    void _onResultsGone(int winnings);

    DiceTray* _tray = nullptr;
    PixelButton* _throwButton = nullptr;
    DiceRules::Throw _results{};
    int _throwsRemaining = NO_OF_THROWS;
    int _totalWinnings = 0;
};
