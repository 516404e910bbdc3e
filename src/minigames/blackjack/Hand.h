#pragma once

#include "engine/tween/Scheduler.h"
#include "minigames/blackjack/Card.h"

// The row of cards in front of the player or the dealer. It keeps itself in the middle of the stage as it grows.
class Hand {
public:
    static constexpr int CARD_WIDTH = 40;
    // The seconds that a card takes to slide to its place.
    static constexpr double CARD_SPEED = 0.1;

    Hand(Scheduler& tweens, int rowY) : _tweens(tweens), _rowY(rowY) {}

    // The card slides into the row from wherever it lies.
    void take(Card* card);
    void clear();

    // Every card but the hole card.
    void turnUp();
    void showHoleCard();

    int size() const { return static_cast<int>(_cards.size()); }
    // As the rules read a hand: "A5K".
    std::string ranks() const;

private:
    Scheduler& _tweens;
    int _rowY;
    std::vector<Card*> _cards;
};
