#pragma once

#include <string>
#include <string_view>
#include <vector>

// The tally of everything that happens in battle, kept for the whole run. Each event raises a few keys such as
// "um#kill#runner", under the battle's medal group and under the universal one, and then the medals are checked.
namespace Log {

inline constexpr char SEP = '#';

inline constexpr std::string_view HIT = "hit";
inline constexpr std::string_view KILL = "kill";
inline constexpr std::string_view USE = "use";
inline constexpr std::string_view STUN = "stun";
inline constexpr std::string_view SLOW = "slow";
inline constexpr std::string_view BURN = "burn";
inline constexpr std::string_view CMBO = "cmbo";
inline constexpr std::string_view CFIRE = "cfire";
inline constexpr std::string_view GET = "get";
inline constexpr std::string_view END = "end";

// A text or a whole number.
struct Word {
    Word(std::string_view word) : text(word) {}
    Word(std::string word) : text(std::move(word)) {}
    Word(const char* word) : text(word) {}
    Word(int number) : text(std::to_string(number)) {}

    std::string text;
};

void init();

// The event word and then its arguments: addEvent(mode, {Log::HIT, enemyType, rockType, rockNumber}).
void addEvent(std::string_view mode, const std::vector<Word>& words);
// Right after logging the hit, when a rock has struck its second or a later living enemy.
void addComboEvent(std::string_view mode, std::string_view enemyType, std::string_view rockType, int rockNumber);

// Each rock's hits are remembered for its combos until the rock goes, or the battle ends.
void flushRockFromHitLog(int rockNumber);
void flushHitLog();

// A full condition such as "um#burn#20" names a key and the count that it must reach.
bool checkMedal(std::string_view fullCondition);
std::string getConditionEvent(std::string_view fullCondition);
int getConditionCount(std::string_view fullCondition);
// Its event word, as a view into it.
std::string_view getConditionWord(std::string_view fullCondition);

int readMedalValueFromDB(std::string_view key);
void writeMedalValueFromDB(std::string_view key, int count);

} // namespace Log
