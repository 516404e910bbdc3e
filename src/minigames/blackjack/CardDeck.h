#pragma once

#include <string>
#include <vector>

// One deck of 52 cards, each known by two letters: its rank (A, 2 to 9, T, J, Q, K) and its suit (S, H, C, D). By the
// house rule the last card is never dealt: after the 51st the whole deck is shuffled, whatever lies on the table.
class CardDeck {
public:
    // In order, from the ace of spades to the king of diamonds.
    CardDeck();

    void shuffle();
    std::string getNextCard();

private:
    std::vector<std::string> _deck;
    std::size_t _dealt = 0;
};
