#pragma once

#include "engine/display/Sprite.h"

#include <string>

// A playing card on the table. It arrives face down, and once turned up it stays so.
class Card : public Sprite {
public:
    // `code` is one of CardDeck's; `colour`, of the back, is "red" or "blue".
    Card(std::string_view code, bool stayHidden, std::string_view colour);

    static std::string backPicture(std::string_view colour);

    const std::string& card() const { return _card; }
    // The letter of its rank.
    char cardValue() const { return _card.front(); }
    // It is the dealer's hole card, to be left alone when the others are turned up.
    bool stayHidden() const { return _stayHidden; }
    void showCard();

private:
    void _init() override;

    std::string _card;
    bool _stayHidden;
    std::string _cardCol;
    DisplayObject* _back = nullptr;
};
