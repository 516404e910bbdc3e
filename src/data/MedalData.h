#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlRow;

// Every medal there is to win, in groups: one that any battle counts toward, one for the campaign and one for each
// skirmish. A group is asked for by its `group` name, and a medal by its key.

struct MedalRow {
    std::string id;
    std::string key; // "UM_KILLSTANDARD": what the medals file and the pop-up call it.
    std::string name;
    std::string info;          // "#COUNT#" in it stands for the number that the condition ends in.
    std::string fullCondition; // "um#kill#standard": the condition behind its group's id, as the event log takes it.
    int value = 0;             // 1 is bronze, 2 silver and 3 gold.
    bool secret = false;
};

struct MedalGroupRow {
    std::string group; // "UNIVERSAL_MEDALS", "MODE_CAMPAIGN1" or a skirmish's mode.
    std::string id;    // "um".
    std::string name;
    std::vector<MedalRow> medals;
};

namespace Global {

void loadMedals(const XmlRow& document);

const std::vector<MedalGroupRow>& getMedalGroups();
const MedalGroupRow& getMedalListFromGroup(std::string_view group);
const MedalRow& medal(std::string_view key);
// "bronze", "silver" or "gold", for a medal's value or a level's rating.
std::string metalOf(int rank);
// The group that a battle of this mode counts toward: the campaign has one for each chapter.
std::string medalGroupOf(std::string_view mode, int chapter);
std::string getMedalKey(std::string_view group, std::string_view medalId);
bool doesMedalExist(std::string_view group, std::string_view medalId);

inline const std::string& getMedalGameModeID(std::string_view group) {
    return getMedalListFromGroup(group).id;
}
inline int getMaxMedals(std::string_view group) {
    return static_cast<int>(getMedalListFromGroup(group).medals.size());
}
inline const std::string& getMedalName(std::string_view key) {
    return medal(key).name;
}
inline int getMedalValue(std::string_view key) {
    return medal(key).value;
}

} // namespace Global
