#pragma once

#include <array>
#include <string>

// What a throw of three dice is worth at the tavern's table.
namespace DiceRules {

// The faces, each 1 to 6, in the order of the dice.
using Throw = std::array<int, 3>;

// In coins for each coin staked. Three of a kind outranks a pair, and any pair a lone six.
int multiplier(const Throw& faces);
std::string announce(const Throw& faces, int winnings, int earlierWinnings, int throwsRemaining);

} // namespace DiceRules
