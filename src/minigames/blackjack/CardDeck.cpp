/*
 * Deals by moving an index along the deck. Dealt cards stay in the vector, so a shuffle starts
 * from all 52.
 */
#include "minigames/blackjack/CardDeck.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <utility>

CardDeck::CardDeck() {
    for (const char suit : std::string_view("SHCD"))
        for (const char rank : std::string_view("A23456789TJQK"))
            _deck.push_back({rank, suit});
}

void CardDeck::shuffle() {
    std::vector<std::string> left = std::exchange(_deck, {});
    while (!left.empty()) {
        const auto drawn = left.begin() + toInt(Random::next() * static_cast<double>(left.size()));
        _deck.push_back(*drawn);
        left.erase(drawn);
    }
    _dealt = 0;
}

std::string CardDeck::getNextCard() {
    // A copy, since the shuffle below rebuilds the deck before the code is returned.
    std::string code = _deck[_dealt++];
    if (_dealt == _deck.size() - 1)
        shuffle();
    return code;
}
