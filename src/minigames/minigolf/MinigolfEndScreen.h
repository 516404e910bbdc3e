#pragma once

#include "minigames/EndScreen.h"

// The score card at the end of the minigolf, and its prize.
class MinigolfEndScreen : public EndScreen {
public:
    MinigolfEndScreen(int strokes, int par) : _overPar(strokes - par) {}

    int winnings() const;

private:
    void _init() override;
    std::string _verdict() const;

    int _overPar;
};
