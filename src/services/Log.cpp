/*
 * Turns battle events into named counters and tells whether a medal's condition has been reached.
 * An event goes through forEachGroup to countEvent, or to countCombo for a combo; these raise
 * entries in `counts` and then call Medals::checkMedals, which comes back to checkMedal here. Both
 * paths share `rockHits`: countEvent adds the hits from which countCombo works out the size of a
 * combo, so a hit must be logged before its combo.
 */
#include "services/Log.h"

#include "data/BattleWords.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "engine/core/Contains.h"
#include "engine/core/Numbers.h"
#include "services/Medals.h"
#include "services/Settings.h"

#include <algorithm>
#include <map>
#include <span>

namespace Log {
namespace {

// One struck target. The same blow is stored once for each medal group it counts in, told apart by
// groupId.
struct RockHit {
    std::string groupId;
    std::string target;
    int rockNumber = 0;
};

// The key is a view into the full condition and must not outlive it. A condition without a count
// of its own is met once its key has been raised, hence the 1.
struct Condition {
    std::string_view key;
    int count = 1;
};

// Every key spells out its group and event word, so one map holds them all.
std::map<std::string, int, std::less<>> counts;
std::vector<RockHit> rockHits;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> choices) {
    return contains(choices, word);
}

void tally(std::string_view groupId, std::span<const Word> words) {
    std::string key(groupId);
    for (const Word& word : words)
        key.append(1, SEP).append(word.text);
    int& count = counts[std::move(key)];
    // The old count may have been loaded from the medals file with any value, so no plain ++ here.
    count = saturatingAdd(count, 1);
}

void tally(std::string_view groupId, std::initializer_list<Word> words) {
    tally(groupId, std::span(words));
}

// The battle's own group comes first, and the universal one after it.
template <class Count>
void forEachGroup(std::string_view mode, Count count) {
    const std::string group = Global::medalGroupOf(mode, Settings::chapterID());
    count(Global::getMedalGameModeID(group));
    if (group != Global::UNIVERSAL_MEDALS)
        count(Global::getMedalGameModeID(Global::UNIVERSAL_MEDALS));
}

// With group id "um", {hit, runner, stone, 7} raises "um#hit#runner#stone", "um#hit#runner",
// "um#hit#stone" and "um#hit". The 7 only marks the remembered hit.
void countEvent(const std::string& groupId, std::span<const Word> words) {
    const std::string_view event = words.front().text;
    const std::optional<double> number = Global::readNumber(words.back().text);
    // A closing number would split one count over many keys, so it is cut off; it is not added as
    // an amount either. A lone word stays, because the event word is needed below.
    if (number && words.size() > 1)
        words = words.first(words.size() - 1);
    const std::span<const Word> arguments = words.subspan(1);

    // Arrows carry 0 or no number and never make a combo, so an endless battle need not pile up their hits.
    if (event == HIT && number.value_or(0) != 0 && !arguments.empty())
        rockHits.push_back({groupId, arguments.front().text, toInt(*number)});

    tally(groupId, words);
    const bool isBlow = isOneOf(event, {HIT, KILL, STUN, SLOW, BURN});
    const std::size_t countedAlone = isBlow ? 2 : event == CFIRE ? 1 : 0;
    for (const Word& argument : arguments.first(std::min(countedAlone, arguments.size())))
        tally(groupId, {event, argument});
    if (isBlow || isOneOf(event, {CFIRE, USE, GET}))
        tally(groupId, {event});
    // Comes after the tallies, so that the check sees every key this event has raised.
    Medals::checkMedals(event);
}

// If rock 7 has hit a runner, a corpse, a brute and another runner, the corpse is left out: size
// is 3 and, for enemy type runner, sizeOfType is 2. The sizes become part of the keys, as in
// "um#cmbo#3".
void countCombo(const std::string& groupId, std::string_view enemyType, std::string_view rockType, int rockNumber) {
    int size = 0;
    int sizeOfType = 0;
    for (const RockHit& hit : rockHits) {
        // Without the group test, a blow stored for two groups would count twice.
        if (hit.rockNumber != rockNumber || hit.groupId != groupId ||
            isOneOf(hit.target, {Global::CORPSE, Global::ASHES, Global::ONFIRE}))
            continue;
        ++size;
        sizeOfType += hit.target == enemyType;
    }
    tally(groupId, {CMBO, rockType, size});
    tally(groupId, {CMBO, size});
    tally(groupId, {CMBO, enemyType, rockType, sizeOfType});
    tally(groupId, {CMBO, enemyType, sizeOfType});
    Medals::checkMedals(CMBO);
}

// Without a separator, rfind gives npos and npos + 1 wraps to 0, so the whole text is returned.
std::string_view lastElement(std::string_view text) {
    return text.substr(text.rfind(SEP) + 1);
}

// "um#burn#20" gives key "um#burn" and count 20. "um#cmbo#3" stays whole with count 1, while
// "um#cmbo#3#5" gives key "um#cmbo#3" and count 5.
Condition readCondition(std::string_view fullCondition) {
    const std::optional<double> number = Global::readNumber(lastElement(fullCondition));
    const std::string_view rest = fullCondition.substr(0, fullCondition.rfind(SEP));
    // The first number of a combo is its size, which belongs to the key.
    if (!number || (getConditionWord(fullCondition) == CMBO && !Global::readNumber(lastElement(rest))))
        return {fullCondition};
    return {rest, toInt(*number)};
}

} // namespace

void init() {
    counts.clear();
    rockHits.clear();
}

void addEvent(std::string_view mode, const std::vector<Word>& words) {
    // countEvent takes the first and last word unchecked, so an empty list has to stop here.
    if (!words.empty())
        forEachGroup(mode, [&](const std::string& groupId) { countEvent(groupId, words); });
}

void addComboEvent(std::string_view mode, std::string_view enemyType, std::string_view rockType, int rockNumber) {
    forEachGroup(mode, [&](const std::string& groupId) { countCombo(groupId, enemyType, rockType, rockNumber); });
}

void flushRockFromHitLog(int rockNumber) {
    std::erase_if(rockHits, [rockNumber](const RockHit& hit) { return hit.rockNumber == rockNumber; });
}

void flushHitLog() {
    rockHits.clear();
}

bool checkMedal(std::string_view fullCondition) {
    const Condition condition = readCondition(fullCondition);
    const auto found = counts.find(condition.key);
    return found != counts.end() && found->second >= condition.count;
}

std::string getConditionEvent(std::string_view fullCondition) {
    return std::string(readCondition(fullCondition).key);
}

int getConditionCount(std::string_view fullCondition) {
    return readCondition(fullCondition).count;
}

std::string_view getConditionWord(std::string_view fullCondition) {
    const std::string_view condition = fullCondition.substr(fullCondition.find(SEP) + 1);
    return condition.substr(0, condition.find(SEP));
}

int readMedalValueFromDB(std::string_view key) {
    // Uses find because operator[] would add an entry for each key that is merely asked about.
    const auto found = counts.find(key);
    return found != counts.end() ? found->second : 0;
}

void writeMedalValueFromDB(std::string_view key, int count) {
    // Replaces the count instead of adding to it, so loading the same progress twice does not
    // double it.
    counts[std::string(key)] = count;
}

} // namespace Log
