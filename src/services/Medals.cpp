/*
 * Decides which medals are won, and stores them with the progress toward the others. updateDataSet
 * sorts the unwon medals into watch lists by event word; the event log then calls checkMedals,
 * which tests one list against the log's counters and passes a met medal to award. The screens'
 * own feats reach award through awardStaticMedal and checkCampaignCompletionState. Changes only
 * set `writeDue`, and flush turns that into a write, so reading or loading has to flush first.
 */
#include "services/Medals.h"

#include "data/Levels.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "data/XmlRow.h"
#include "engine/core/Contains.h"
#include "services/Log.h"
#include "services/SaveFile.h"
#include "services/Settings.h"

#include <algorithm>
#include <cstdint>

namespace Medals {
namespace {

constexpr SaveFile medalsFile(SAVE_FILE, "medals");

// Each of these has a watch list of its own; all other event words share the one after them.
constexpr std::string_view LISTED_WORDS[] = {Log::HIT, Log::KILL, Log::USE, Log::STUN, Log::SLOW, Log::BURN, Log::CMBO};

using WatchList = std::vector<MedalRow>;

// `awarded` holds the keys of medals won, in the order of winning. The additional watch list at
// the end serves event words outside LISTED_WORDS.
struct State {
    std::vector<std::string> awarded;
    WatchList watchLists[std::size(LISTED_WORDS) + 1];
    std::function<void(std::string_view)> announcer;
    bool writeDue = false;
} state;

WatchList& watchList(std::string_view eventWord) {
    // An unlisted word makes find return the end, whose distance is the index of the last list:
    // "burn" gives 5, "cfire" gives 7.
    return state.watchLists[std::ranges::find(LISTED_WORDS, eventWord) - std::begin(LISTED_WORDS)];
}

void watch(std::string_view group) {
    for (const MedalRow& medal : Global::getMedalListFromGroup(group).medals)
        if (!hasMedalBeenAwarded(medal.key))
            watchList(Log::getConditionWord(medal.fullCondition)).push_back(medal);
}

// Takes a copy of the key, since the row that it comes from may be erased here.
void award(std::string key) {
    state.writeDue = true;
    // Erased even if the medal is already won, as it can be when a load awards it while it is
    // watched. Left in place, it would be the first match at each check and hide the medals behind
    // it.
    for (WatchList& list : state.watchLists)
        std::erase_if(list, [&](const MedalRow& medal) { return medal.key == key; });
    if (hasMedalBeenAwarded(key))
        return;
    state.awarded.push_back(key);
    // Told last, when the medal already counts as awarded and is off the lists.
    if (state.announcer)
        state.announcer(key);
}

bool isFlawless(int chapter) {
    // A chapter without levels would pass the other two tests, hence levels > 0. The sum has 64
    // bits because loaded flag counts may be large enough to overflow an int.
    const int levels = Global::getNoOfLevels(chapter);
    std::int64_t flagsLost = 0;
    for (int level = 1; level <= levels; ++level)
        flagsLost += Settings::getFlagsLost(chapter, level);
    return levels > 0 && Settings::getLastLevelCompleted(chapter) >= levels && flagsLost == 0;
}

// For "um#burn#20" with 12 burns so far, this stores dbkey "um#burn" and dbval 12. Medals that
// share a key each write the same count, which does no harm, since loading sets the count and does
// not add. The medalid is not read back.
void writeProgress(pugi::xml_node root, const MedalRow& medal) {
    const std::string key = Log::getConditionEvent(medal.fullCondition);
    const int count = Log::readMedalValueFromDB(key);
    if (count <= 0 || hasMedalBeenAwarded(medal.key))
        return;
    pugi::xml_node stat = root.append_child("stat");
    stat.append_attribute("medalid") = medal.key.c_str();
    stat.append_attribute("dbkey") = key.c_str();
    stat.append_attribute("dbval") = count;
}

bool load(const SaveFile::Document& document) {
    if (!document)
        return false;
    const XmlRow root = document->document_element();
    state.awarded = Global::splitList(root.child("awarded").content());
    for (const XmlRow& stat : root.children("stat"))
        Log::writeMedalValueFromDB(stat.text("dbkey"), stat.integer("dbval"));
    return true;
}

// Whoever looks at the file finds the latest text in it.
SaveFile::Document readFile() {
    flush();
    return medalsFile.read();
}

} // namespace

void init() {
    // Also clears writeDue, so the flush inside readFile cannot overwrite the file with this empty
    // state before it is loaded.
    state = {};
    load(readFile());
}

void setAnnouncer(std::function<void(std::string_view)> announcer) {
    state.announcer = std::move(announcer);
}

// The group's own medals are listed first and so are found first by checkMedals. The universal
// group must not be watched twice, or its medals would be listed double. Call it after loading, as
// medals already awarded are left out.
void updateDataSet(std::string_view group) {
    clearUnawarded();
    watch(group);
    if (group != Global::UNIVERSAL_MEDALS)
        watch(Global::UNIVERSAL_MEDALS);
}

void clearUnawarded() {
    for (WatchList& list : state.watchLists)
        list.clear();
}

void checkMedals(std::string_view eventWord) {
    // Due even if no medal is met, because the event has just changed a count that the file keeps.
    state.writeDue = true;
    const WatchList& list = watchList(eventWord);
    // At most one medal is awarded per call; another that is met as well waits for the next check
    // of the same list.
    if (const auto met = std::ranges::find_if(list, Log::checkMedal, &MedalRow::fullCondition); met != list.end())
        award(met->key);
}

void awardStaticMedal(std::string_view mode, std::string_view medalId) {
    // Mode "MODE_CAMPAIGN" in chapter 1 gives the group "MODE_CAMPAIGN1".
    const std::string group = std::string(mode) + std::to_string(Settings::chapterID());
    if (Global::doesMedalExist(group, medalId))
        award(Global::getMedalKey(group, medalId));
}

void checkCampaignCompletionState(int chapter) {
    const std::string group = Global::medalGroupOf(Global::MODE_CAMPAIGN, chapter);
    const std::string key = Global::getMedalKey(group, Global::ACHIEVEMENT_COMPLETIONIST);
    // The completionist medal is itself in the group and would otherwise wait for itself.
    const auto isSettled = [&](const MedalRow& medal) { return medal.key == key || hasMedalBeenAwarded(medal.key); };
    if (isFlawless(chapter) && std::ranges::all_of(Global::getMedalListFromGroup(group).medals, isSettled))
        award(key);
}

bool hasMedalBeenAwarded(std::string_view medalKey) {
    return contains(state.awarded, medalKey);
}

std::string getEncodedMedalsData() {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("medals");
    root.append_child("awarded").text() = Global::joinList(state.awarded).c_str();
    SaveFile::stamp(root);
    // Goes through all groups, not just the watched ones, so progress made in other modes is kept.
    for (const MedalGroupRow& group : Global::getMedalGroups()) {
        for (const MedalRow& medal : group.medals)
            writeProgress(root, medal);
    }
    return SaveFile::encode(document);
}

bool decodeAndLoadMedalsData(std::string_view text) {
    flush(); // A write that is due belongs to the state before this load.
    return load(medalsFile.decode(text));
}

std::optional<double> timeStampOf(std::string_view text) {
    return SaveFile::timeStamp(medalsFile.decode(text));
}

void flush() {
    if (state.writeDue)
        forceSaveMedals();
}

void forceSaveMedals() {
    state.writeDue = false;
    medalsFile.write(getEncodedMedalsData());
}

bool doesLocalSaveExist() {
    // Reads and decodes the whole file, so a damaged one is moved aside and counts as missing. A
    // write that is due is made first and can create the file.
    return readFile().has_value();
}

double checkLocalMedalsSaveTime() {
    return SaveFile::timeStamp(readFile()).value_or(-1);
}

} // namespace Medals

int Global::getNoOfMedalsComplete(std::string_view group) {
    const std::vector<MedalRow>& medals = getMedalListFromGroup(group).medals;
    return static_cast<int>(std::ranges::count_if(medals, Medals::hasMedalBeenAwarded, &MedalRow::key));
}

int Global::getPercentageMedalsComplete(std::string_view group) {
    // 3 of 7 medals give 300 / 7 = 42. An empty group gives 0 instead of a division by zero.
    const int medals = getMaxMedals(group);
    return medals > 0 ? getNoOfMedalsComplete(group) * 100 / medals : 0;
}
