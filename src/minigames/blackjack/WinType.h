#pragma once

#include "engine/display/Sprite.h"
#include "minigames/blackjack/BlackjackRules.h"

// The notice of how a round of blackjack ended. It waits below the stage for the game to move it.
class WinType : public Sprite {
public:
    // `winnings` include this round's prize.
    WinType(Blackjack::Outcome outcome, int winnings);
};
