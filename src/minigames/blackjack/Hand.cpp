/*
 * Keeps one row of cards and lays it out anew whenever a card joins.
 */
#include "minigames/blackjack/Hand.h"

#include "widgets/Placing.h"

namespace {
constexpr int CARD_SPACER = 10;
} // namespace

void Hand::take(Card* card) {
    _cards.push_back(card);
    constexpr int pitch = CARD_WIDTH + CARD_SPACER;
    // Three cards take 3 * 50 - 10 = 140, as no gap follows the last.
    double x = centredIn(Global::stageW(), size() * pitch - CARD_SPACER);
    // The cards already there slide as well, since a longer row starts further left.
    for (Card* held : _cards) {
        _tweens.tween(held, CARD_SPEED).moveTo(x, _rowY);
        x += pitch;
    }
}

void Hand::clear() {
    for (Card* card : _cards)
        card->removeFromParent();
    _cards.clear();
}

void Hand::turnUp() {
    for (Card* card : _cards)
        if (!card->stayHidden())
            card->showCard();
}

void Hand::showHoleCard() {
    for (Card* card : _cards)
        card->showCard();
}

std::string Hand::ranks() const {
    std::string letters;
    for (const Card* card : _cards)
        letters += card->cardValue();
    return letters;
}
