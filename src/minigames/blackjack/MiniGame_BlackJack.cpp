/*
 * Runs each round as a chain of timed steps. _startRound deals the opening cards one by one, and
 * after each landing the rules say whether the round is over; if not, the next card is scheduled
 * or the two buttons appear. A hit deals to the player and comes back to the same question, while
 * a stand passes to _playDealer, which repeats through _deal until there is an outcome. _endRound
 * adds the prize and shows the notice, whose departure starts the next round or ends the game. The
 * buttons are offered only while the chain waits for the player.
 */
#include "minigames/blackjack/MiniGame_BlackJack.h"

#include "data/Draws.h"
#include "minigames/blackjack/BlackjackEndScreen.h"
#include "minigames/blackjack/WinType.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr std::string_view INSTRUCTIONS = "How To Play BlackJack\n\n"
                                          "The aim is to get a total of 21\n"
                                          "Cards 2 to 10 are worth their face value\n"
                                          "Kings, Queens and Jacks are worth 10\n"
                                          "Aces are worth 1 or 11\n"
                                          "Press 'Hit' for a new card. Press 'Stand' to stop\n";

// Waits, in seconds.
constexpr double FIRST_ROUND_DELAY = 1;
// Counted from the landing of a card, so the opening cards set off 0.1 + 0.35 = 0.45 seconds
// apart.
constexpr double CARDDEAL_DELAY = 0.35;
constexpr double OUTCOME_DELAY = 1;
constexpr double OUTCOME_STAY = 2;
constexpr double NEXT_ROUND_DELAY = 2;

constexpr int OPENING_CARDS = 4;
constexpr int DECK_Y = 30;
constexpr int BUTTONS_Y = 320;
constexpr int BUTTON_OFFSET = 30;
constexpr int LINE_WIDTH = 150;
constexpr int LINE_HEIGHT = 25;
constexpr int LINE_MARGIN = 5;
constexpr Colour WINNINGS_COLOUR = 0xCCCC00;
constexpr Colour BUST_COLOUR = 0xCC5555;

// Shared by the picture of the deck and every new card, so that cards seem to come off the pile.
Point deckCorner() {
    return {centredIn(Global::stageW(), Hand::CARD_WIDTH), DECK_Y};
}

// The value is worked out from the hand at the time of the call. The line does not follow the hand
// by itself, so call this again after a card is added.
void showValue(TextField& line, std::string_view holder, const Hand& hand) {
    const int value = Blackjack::handValue(hand.ranks());
    line.setText(std::string(holder) + " hand: " + std::to_string(value));
    line.setColour(value > Blackjack::BEST_VALUE ? BUST_COLOUR : Global::COL_WHITE);
    line.setVisible(true);
}

} // namespace

void MiniGame_BlackJack::_build() {
    _cardDeck.shuffle();
    _cardCol = coinToss() ? "blue" : "red";

    _addScenery("bg-wood", "minigames/blackjack-table");
    add<Image>(Card::backPicture(_cardCol))->setPosition(deckCorner());
    _playerLine = _addLine(LINE_MARGIN, HAlign::Left, Global::COL_WHITE);
    _dealerLine = _addLine(Global::stageW() - LINE_WIDTH - LINE_MARGIN, HAlign::Right, Global::COL_WHITE);
    _winningsLine = _addLine(centredIn(Global::stageW(), LINE_WIDTH), HAlign::Centre, WINNINGS_COLOUR);

    // Both buttons hang from this one sprite, so hiding it hides the pair.
    _choices = add<Sprite>();
    _addChoice("hit", -BUTTON_OFFSET, &MiniGame_BlackJack::_hit);
    _addChoice("stand", BUTTON_OFFSET, &MiniGame_BlackJack::_stand);
    _offerChoices(false);

    _showInstructions(INSTRUCTIONS, INSTRUCTIONS_DELAY, [this] { _startPlay(); });
    _fadeIn();
}

TextField* MiniGame_BlackJack::_addLine(double x, HAlign align, Colour colour) {
    TextField* line =
        addLabel(*this, {x, LINE_MARGIN, LINE_WIDTH, LINE_HEIGHT}, "", Global::ALAGARDOUTLINEDFONT, colour);
    line->setAlign(align, VAlign::Top);
    return line;
}

void MiniGame_BlackJack::_addChoice(std::string_view icon, int offset, Step onChosen) {
    PixelButton* button = addButton(*_choices, "button-green", icon);
    button->setPosition(centredIn(Global::stageW(), button->imgWidth()) + offset, BUTTONS_Y);
    _controls.add(button, [this, onChosen] {
        // Comes before the step, which decides when to offer the buttons again: _onHitCardLanded
        // does so if the hand is still open.
        _offerChoices(false);
        (this->*onChosen)();
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
    });
}

void MiniGame_BlackJack::_offerChoices(bool offered) {
    _choices->setVisible(offered);
    if (offered)
        _controls.on();
    else
        _controls.off();
}

void MiniGame_BlackJack::_after(double seconds, Step step) {
    _tweens.delayCall(seconds, [this, step] { (this->*step)(); });
}

// The player has no cards yet, so his line starts at 0.
void MiniGame_BlackJack::_startPlay() {
    _showPlayerValue();
    _showWinnings();
    Audio::changeMusic(Audio::MUSIC_TAVERNGAMES);
    _after(FIRST_ROUND_DELAY, &MiniGame_BlackJack::_startRound);
}

// Only the rows are cleared. The deck carries on from where the last round left it.
void MiniGame_BlackJack::_startRound() {
    _playerHand.clear();
    _dealerHand.clear();
    _dealerLine->setVisible(false);
    _dealOpeningCard();
}

// Puts a new card into the row and schedules onLanded for when it arrives. The caller thus returns
// before the card has landed, and whatever depends on it belongs in that step.
void MiniGame_BlackJack::_deal(Hand& hand, Step onLanded, bool stayHidden) {
    auto* card = add<Card>(_cardDeck.getNextCard(), stayHidden, _cardCol);
    // Set before the hand takes the card, because the slide starts from here.
    card->setPosition(deckCorner());
    hand.take(card);
    Audio::playSFX(Audio::SFX_DEALCARD);
    // This refers to one of the two member hands, not to a local, so it outlives this method.
    _tweens.delayCall(Hand::CARD_SPEED, [&hand] { hand.turnUp(); });
    _after(Hand::CARD_SPEED, onLanded);
    // The card already belongs to its row, so a player's card counts in his total while it is
    // still sliding.
    _showPlayerValue();
}

// They take turns, the player first; the last card is the dealer's hole card.
void MiniGame_BlackJack::_dealOpeningCard() {
    // With 2 cards out, the remainder is 0 and the player gets his second. With 3, it is 1, and 3
    // == 4 - 1 marks the dealer's card as hidden.
    const int dealt = _playerHand.size() + _dealerHand.size();
    _deal(dealt % 2 == 0 ? _playerHand : _dealerHand, &MiniGame_BlackJack::_onOpeningCardLanded,
          dealt == OPENING_CARDS - 1);
}

// The player is judged after each landing, so a blackjack on his second card, the third dealt,
// ends the round before the hole card is drawn.
void MiniGame_BlackJack::_onOpeningCardLanded() {
    if (const auto outcome = Blackjack::judgePlayer(_playerHand.ranks()))
        _endRound(*outcome);
    else if (_playerHand.size() + _dealerHand.size() < OPENING_CARDS)
        _after(CARDDEAL_DELAY, &MiniGame_BlackJack::_dealOpeningCard);
    else
        _offerChoices(true);
}

void MiniGame_BlackJack::_hit() {
    _deal(_playerHand, &MiniGame_BlackJack::_onHitCardLanded);
}

void MiniGame_BlackJack::_onHitCardLanded() {
    // A total of 21 ends the round here as a win, and the dealer does not get to play.
    if (const auto outcome = Blackjack::judgePlayer(_playerHand.ranks()))
        _endRound(*outcome);
    else
        _tweens.delayCall(Hand::CARD_SPEED, [this] { _offerChoices(true); });
}

void MiniGame_BlackJack::_stand() {
    _after(Hand::CARD_SPEED, &MiniGame_BlackJack::_playDealer);
}

// Also the landing step of each card the dealer draws, which makes it a loop across callbacks. On
// 16 against the player's 18 he draws and comes back here; on 19 the round ends.
void MiniGame_BlackJack::_playDealer() {
    _dealerHand.showHoleCard();
    showValue(*_dealerLine, "Dealer", _dealerHand);
    if (const auto outcome = Blackjack::judgeDealer(_dealerHand.ranks(), Blackjack::handValue(_playerHand.ranks())))
        _endRound(*outcome);
    else
        _tweens.delayCall(Hand::CARD_SPEED, [this] { _deal(_dealerHand, &MiniGame_BlackJack::_playDealer); });
}

void MiniGame_BlackJack::_showPlayerValue() {
    showValue(*_playerLine, "Player", _playerHand);
}

void MiniGame_BlackJack::_showWinnings() {
    _winningsLine->setText("Winnings: " + std::to_string(_winnings));
}

void MiniGame_BlackJack::_endRound(Blackjack::Outcome outcome) {
    // Added before the notice is built, because its text expects a total that includes this prize.
    _winnings += Blackjack::prizeFor(outcome);
    _showWinnings();

    auto* notice = add<WinType>(outcome, _winnings);
    // Runs once the notice has left. The count starts at 5, so the fifth round brings it to 0 and
    // ends the game.
    const auto onGone = [this, notice] {
        notice->removeFromParent();
        if (--_noOfTurns > 0)
            _after(NEXT_ROUND_DELAY, &MiniGame_BlackJack::_startRound);
        else
            _endGame();
    };
    // The callbacks copy what they capture, as they run after this method has returned. A y of
    // minus its own height takes the notice just past the top of the stage.
    const auto onArrived = [this, notice, onGone] {
        _tweens.tween(notice, Global::SPEED_EXTREMELYFAST).y(-notice->height()).delay(OUTCOME_STAY).onComplete(onGone);
        Audio::playSFX(Audio::SFX_SLIDEOUT);
    };
    _tweens.tween(notice, Global::SPEED_EXTREMELYFAST)
        .y(centredIn(Global::STAGEH, notice->height()))
        .delay(OUTCOME_DELAY)
        .onComplete(onArrived);
    Audio::playSFX(Audio::SFX_SLIDEIN);
}

void MiniGame_BlackJack::_endGame() {
    // It comes with a sound but leaves without one.
    _showEndScreen(std::make_unique<BlackjackEndScreen>(_winnings), [this] { _leaveWith(_winnings); },
                   {.sounds = false});
    // Given for playing all the rounds, whatever was won.
    _awardMedal("MINIGAMEBLACKJACK");
    Audio::playSFX(Audio::SFX_SLIDEIN);
}
