/*
 * Stacks the pictures of a card from the bottom up: a black shadow, the front, the rank and suit,
 * and last the back. The back covers the others until showCard hides it.
 */
#include "minigames/blackjack/Card.h"

#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr std::string_view FACE = "minigames/blackjack-card-front";
constexpr Point SHADOW_OFFSET{2, 2};
constexpr Rect LABEL{4, 0, 30, 20};
constexpr Colour BLACK_INK = 0x333333;
constexpr Colour RED_INK = 0x671F1F;

struct Suit {
    char letter;
    std::string_view picture;
    Colour ink;
};

constexpr Suit SUITS[] = {
    {'S', "minigames/blackjack-suit-spades", BLACK_INK},
    {'H', "minigames/blackjack-suit-hearts", RED_INK},
    {'C', "minigames/blackjack-suit-clubs", BLACK_INK},
    {'D', "minigames/blackjack-suit-diamonds", RED_INK},
};

} // namespace

Card::Card(std::string_view code, bool stayHidden, std::string_view colour)
    : _card(code), _stayHidden(stayHidden), _cardCol(colour) {}

std::string Card::backPicture(std::string_view colour) {
    return "minigames/blackjack-card-back-" + std::string(colour);
}

// _back is set in _init, so this may be called only after that has run.
void Card::showCard() {
    _back->setVisible(false);
    // From now on Hand::turnUp treats the hole card like any other.
    _stayHidden = false;
}

void Card::_init() {
    auto* shadow = add<Image>(FACE);
    shadow->setColour(Global::COL_BLACK);
    shadow->setPosition(SHADOW_OFFSET);
    const auto* face = add<Image>(FACE);

    // The last letter of the code must be one of the four in SUITS, as the search result is used
    // without a test.
    const Suit& suit = *std::ranges::find(SUITS, _card.back(), &Suit::letter);
    // A code has one letter for the rank, so the ten is spelled out only here.
    const std::string rank = cardValue() == 'T' ? "10" : std::string(1, cardValue());
    addLabel(*this, LABEL, rank, Global::ALAGARDFONT, suit.ink)->setAlign(HAlign::Left, VAlign::Top);

    centreIn(*add<Image>(suit.picture), face->bounds());
    _back = add<Image>(backPicture(_cardCol));
}
