#pragma once

#include "minigames/EndScreen.h"

// The reckoning after the last pachinko rock.
class PachinkoEndScreen : public EndScreen {
public:
    explicit PachinkoEndScreen(int winnings) : _winnings(winnings) {}

private:
    void _init() override;

    int _winnings;
};
