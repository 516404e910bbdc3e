/*
 * Scores hands written as rank letters and decides when a round is over. The two judges return an
 * outcome once it is settled and nothing while play goes on. The prize and the headline of an
 * outcome share one table row, so the coins paid and the coins announced agree.
 */
#include "minigames/blackjack/BlackjackRules.h"

#include <algorithm>

namespace Blackjack {

namespace {

constexpr int PRIZE_BLACKJACK = 20;
constexpr int PRIZE_NORMAL = 10;
constexpr int DEALER_STAND_VALUE = 17;
constexpr int PICTURE_VALUE = 10;
// What an ace gains by counting high.
constexpr int ACE_BONUS = 10;

struct Verdict {
    Outcome outcome;
    std::string_view headline;
    int prize;
};

constexpr Verdict VERDICTS[] = {
    {Outcome::PlayerBlackjack, "Player has a blackjack!", PRIZE_BLACKJACK},
    {Outcome::PlayerWins, "Player wins", PRIZE_NORMAL},
    {Outcome::DealerBust, "Dealer is bust!", PRIZE_NORMAL},
    {Outcome::Push, "It's a push", 0},
    {Outcome::DealerWins, "Dealer wins", 0},
    {Outcome::DealerBlackjack, "Dealer has a blackjack!", 0},
    {Outcome::PlayerBust, "Player is bust!", 0},
};

// The search result is dereferenced as it is, so an Outcome without a row in VERDICTS must not get
// here.
const Verdict& verdictOn(Outcome outcome) {
    return *std::ranges::find(VERDICTS, outcome, &Verdict::outcome);
}

bool holdsAny(std::string_view hand, std::string_view ranks) {
    return hand.find_first_of(ranks) != std::string_view::npos;
}

int lowValue(char rank) {
    if (rank == 'A')
        return 1;
    return rank >= '2' && rank <= '9' ? rank - '0' : PICTURE_VALUE;
}

} // namespace

// Each ace first counts as 1, then at most one is raised to 11. "A5" makes 6 and becomes 16; "A5K"
// makes 16 and stays there, as 26 would bust.
int handValue(std::string_view hand) {
    int value = 0;
    for (const char rank : hand)
        value += lowValue(rank);
    // Two high aces would always be bust.
    return holdsAny(hand, "A") && value + ACE_BONUS <= BEST_VALUE ? value + ACE_BONUS : value;
}

bool isBlackjack(std::string_view hand) {
    return hand.size() == 2 && holdsAny(hand, "A") && holdsAny(hand, "KQJ");
}

std::optional<Outcome> judgePlayer(std::string_view hand) {
    // Must come before the value test: an ace and a king also make 21, and would then earn 10
    // coins instead of 20.
    if (isBlackjack(hand))
        return Outcome::PlayerBlackjack;
    const int value = handValue(hand);
    if (value < BEST_VALUE)
        return std::nullopt;
    return value == BEST_VALUE ? Outcome::PlayerWins : Outcome::PlayerBust;
}

// The order of the tests matters. A dealer's 15 beats a player's 14 at once, 15 against 16 must
// draw, and 17 against 18 stops and loses.
std::optional<Outcome> judgeDealer(std::string_view hand, int playerValue) {
    if (isBlackjack(hand))
        return Outcome::DealerBlackjack;
    const int value = handValue(hand);
    if (value > BEST_VALUE)
        return Outcome::DealerBust;
    if (value > playerValue)
        return Outcome::DealerWins;
    if (value < DEALER_STAND_VALUE)
        return std::nullopt;
    return value == playerValue ? Outcome::Push : Outcome::PlayerWins;
}

int prizeFor(Outcome outcome) {
    return verdictOn(outcome).prize;
}

std::string announce(Outcome outcome, int winnings) {
    const Verdict& verdict = verdictOn(outcome);
    std::string text(verdict.headline);
    if (verdict.prize == 0)
        return text;
    text += "\nYou've won " + std::to_string(verdict.prize) + " coins!";
    // Left out when the total is just this prize, as after a first win.
    if (winnings > verdict.prize)
        text += "\nYou have a total of " + std::to_string(winnings) + " gold";
    return text;
}

} // namespace Blackjack
