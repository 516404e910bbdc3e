#pragma once

#include <optional>
#include <string>

// The tavern's house rules for blackjack. A hand is written as its rank letters: "A5K".
namespace Blackjack {

inline constexpr int BEST_VALUE = 21;

enum class Outcome { PlayerBlackjack, PlayerWins, DealerBust, Push, DealerWins, DealerBlackjack, PlayerBust };

// Aces count as 11 for as long as that does not bust the hand.
int handValue(std::string_view hand);
// An ace and a picture card. An ace and a ten are a plain 21.
bool isBlackjack(std::string_view hand);

// How the round ends on the player's hand alone; nothing while he may still choose.
std::optional<Outcome> judgePlayer(std::string_view hand);
// How it ends once the player has stood on `playerValue`; nothing while the dealer must draw. He stops at 17, and also
// as soon as he is ahead.
std::optional<Outcome> judgeDealer(std::string_view hand, int playerValue);

// In coins.
int prizeFor(Outcome outcome);
// `winnings` include this round's prize.
std::string announce(Outcome outcome, int winnings);

} // namespace Blackjack
