#pragma once

#include "minigames/MiniGame_BaseClass.h"
#include "panels/StarBursts.h"

class PachinkoBoard;
class TextField;

// Five rocks dropped through a board of pegs. Each wins the coins that are written over the slot in which it lands.
class MiniGame_Pachinko : public MiniGame_BaseClass {
private:
    static constexpr int NUMBER_OF_ROCKS = 5;

    void _build() override;
    void _buildDropZone();
    void _addNumbers();
    void _play() override;
    void _main() override;

    void _onTouch(const Touch& touch);
    void _onRockGone(std::optional<int> slot);
    void _score(int slot);
    void _showRocksLeft();
    void _addPachinkoEndScreen();

    PachinkoBoard* _board = nullptr;
    // The green box and the words in it, which dim and vanish together.
    Sprite* _dropZone = nullptr;
    TextField* _instructionsText = nullptr;
    TextField* _totalText = nullptr;
    std::optional<StarBursts> _stars;

    // By slot.
    std::vector<int> _prizeList;
    int _total = 0;
    int _noOfRocks = NUMBER_OF_ROCKS;
};
