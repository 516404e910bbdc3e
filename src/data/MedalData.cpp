/*
 * Reads the medal groups into one list and finds groups by name and medals by key with linear
 * searches. Failed lookups return a shared blank row, so callers get a valid reference and see
 * empty texts and a value of 0. loadMedals replaces the whole list, so earlier references must not
 * outlive it.
 */
#include "data/MedalData.h"

#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "data/XmlRow.h"
#include "engine/core/Contains.h"

#include <algorithm>

namespace Global {
namespace {

// Lookups return references, so the blank rows need to live as long as the program.
const MedalGroupRow NO_GROUP;
const MedalRow NO_MEDAL;

std::vector<MedalGroupRow> groups;

// Only the group id is put in upper case; "um" with "KILLSTANDARD" gives "UM_KILLSTANDARD". The
// medal id must already be written as the key needs it.
std::string makeKey(std::string_view groupId, std::string_view medalId) {
    return upperCase(groupId).append("_").append(medalId);
}

MedalRow readMedal(const XmlRow& row, const std::string& groupId) {
    return {.id = row.text("id"),
            .key = makeKey(groupId, row.text("id")),
            .name = row.text("name"),
            .info = row.text("info"),
            .fullCondition = groupId + "#" + row.text("condition"),
            .value = row.integer("value"),
            .secret = row.flag("secret")};
}

MedalGroupRow readGroup(const XmlRow& row) {
    // Kept in a local because each medal builds its key and condition from the group's id.
    const std::string id = row.text("id");
    return {.group = row.text("group"),
            .id = id,
            .name = row.text("name"),
            .medals = row.rows("medal", [&](const XmlRow& element) { return readMedal(element, id); })};
}

} // namespace

void loadMedals(const XmlRow& document) {
    groups = document.rows("medals", readGroup);
}

const std::vector<MedalGroupRow>& getMedalGroups() {
    return groups;
}

const MedalGroupRow& getMedalListFromGroup(std::string_view group) {
    const auto found = std::ranges::find(groups, group, &MedalGroupRow::group);
    return found != groups.end() ? *found : NO_GROUP;
}

const MedalRow& medal(std::string_view key) {
    for (const MedalGroupRow& group : groups)
        if (const auto found = std::ranges::find(group.medals, key, &MedalRow::key); found != group.medals.end())
            return *found;
    return NO_MEDAL;
}

std::string metalOf(int rank) {
    // Any rank other than 3 or 2 counts as bronze, 0 included.
    return rank == 3 ? "gold" : rank == 2 ? "silver" : "bronze";
}

// The campaign in chapter 2 gives "MODE_CAMPAIGN2"; for a skirmish the chapter is ignored.
std::string medalGroupOf(std::string_view mode, int chapter) {
    return std::string(mode) + (mode == MODE_CAMPAIGN ? std::to_string(chapter) : "");
}

// Takes the group's name and looks up its id first. An unknown group has an empty id, so the key
// starts with "_" .
std::string getMedalKey(std::string_view group, std::string_view medalId) {
    return makeKey(getMedalGameModeID(group), medalId);
}

bool doesMedalExist(std::string_view group, std::string_view medalId) {
    return contains(getMedalListFromGroup(group).medals, medalId, &MedalRow::id);
}

} // namespace Global
