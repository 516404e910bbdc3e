#pragma once

#include "engine/display/TextField.h"
#include "minigames/MiniGame_BaseClass.h"
#include "minigames/blackjack/BlackjackRules.h"
#include "minigames/blackjack/CardDeck.h"
#include "minigames/blackjack/Hand.h"

// Five rounds of blackjack against the tavern's dealer, with no stake and no choice but to hit or stand. Each step of a
// round schedules the next, so only one is ever pending.
class MiniGame_BlackJack : public MiniGame_BaseClass {
private:
    using Step = void (MiniGame_BlackJack::*)();

    static constexpr int MAX_TURNS = 5;
    static constexpr int DEALER_Y = 140;
    static constexpr int PLAYER_Y = 220;

    void _build() override;
    TextField* _addLine(double x, HAlign align, Colour colour);
    void _addChoice(std::string_view icon, int offset, Step onChosen);
    void _offerChoices(bool offered);
    void _after(double seconds, Step step);

    void _startPlay();
    void _startRound();
    void _deal(Hand& hand, Step onLanded, bool stayHidden = false);
    void _dealOpeningCard();
    void _onOpeningCardLanded();
    void _hit();
    void _onHitCardLanded();
    void _stand();
    void _playDealer();

    void _showPlayerValue();
    void _showWinnings();
    void _endRound(Blackjack::Outcome outcome);
    void _endGame();

    CardDeck _cardDeck;
    std::string_view _cardCol;
    Hand _dealerHand{_tweens, DEALER_Y};
    Hand _playerHand{_tweens, PLAYER_Y};
    int _noOfTurns = MAX_TURNS;
    int _winnings = 0;

    TextField* _playerLine = nullptr;
    TextField* _dealerLine = nullptr;
    TextField* _winningsLine = nullptr;
    Sprite* _choices = nullptr;
};
