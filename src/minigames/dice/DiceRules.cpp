/*
 * Finds the best combination in a throw and looks up its worth by count and face. The prize and
 * the announcement both start from bestOf, so they follow the same ranking.
 */
#include "minigames/dice/DiceRules.h"

#include "data/Maths.h"
#include "data/ScreenWords.h"
#include "engine/core/Contains.h"
#include "minigames/EndScreen.h"

#include <algorithm>

namespace DiceRules {

namespace {

constexpr int SIX = 6;

// A number of dice that show one face.
struct Combination {
    int count = 0;
    // Starts at 1 so that face - 1 is a valid column even when nothing was won.
    int face = 1;
};

// By the count, then by the face.
constexpr int MULTIPLIERS[4][SIX] = {
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 2},
    {2, 2, 3, 3, 4, 5},
    {3, 3, 4, 4, 5, 6},
};
constexpr std::string_view COUNT_WORDS[] = {"", "a ", "two ", "three "};

// Three dice can hold only one repeated face, so the first one found is the best. {2, 5, 5} gives
// a count of 2 and the face 5, which pays 4 times the stake.
Combination bestOf(const Throw& faces) {
    for (const int face : faces)
        if (const auto count = static_cast<int>(std::ranges::count(faces, face)); count > 1)
            return {count, face};
    return contains(faces, SIX) ? Combination{1, SIX} : Combination{};
}

std::string nameOf(Combination best) {
    std::string symbol(Global::diceGetSymbolFromNumber(best.face));
    if (best.count > 1)
        symbol = symbol == Global::SYM_LEAF ? "leaves" : symbol + "s";
    return std::string(COUNT_WORDS[best.count]) + symbol;
}

} // namespace

int multiplier(const Throw& faces) {
    const Combination best = bestOf(faces);
    return MULTIPLIERS[best.count][best.face - 1];
}

// earlierWinnings must leave this throw out, since it is added here: 4 before and 2 now are
// announced as 6.
std::string announce(const Throw& faces, int winnings, int earlierWinnings, int throwsRemaining) {
    const Combination best = bestOf(faces);
    std::string text = best.count == 0
                           ? "Sorry. You didn't win anything"
                           : "You rolled " + nameOf(best) + " and got " + std::to_string(winnings) + " gold!";
    if (earlierWinnings > 0)
        text += "\nYou've won a total of " + std::to_string(earlierWinnings + winnings) + " coins";
    if (throwsRemaining == 0)
        return text + SPEND_THEM_NEXT_LEVEL;
    return text + "\nYou have " + std::to_string(throwsRemaining) + " throws remaining";
}

} // namespace DiceRules
