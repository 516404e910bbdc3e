#pragma once

#include "minigames/EndScreen.h"

// The reckoning after the last round of blackjack.
class BlackjackEndScreen : public EndScreen {
public:
    explicit BlackjackEndScreen(int winnings) : _winnings(winnings) {}

    int winnings() const { return _winnings; }

private:
    void _init() override;

    int _winnings;
};
