/*
 * Keeps the player's options, campaign position, gems, unlocked modes and battle results in one
 * `state`, and converts it to and from the save text. The small functions read or change that
 * state in memory; getEncodedSaveGame writes it out as XML, and load replaces it as a whole from a
 * decoded document. init has to run first, since it sets the unplayed statistics and lets Global
 * ask for the campaign position. Of the changes, only those to gems can save the game by
 * themselves.
 */
#include "services/Settings.h"

#include "data/Device.h"
#include "data/Levels.h"
#include "data/RunState.h"
#include "data/Texts.h"
#include "data/Tuning.h"
#include "data/XmlRow.h"
#include "engine/core/Contains.h"
#include "engine/core/Numbers.h"
#include "services/Audio.h"
#include "services/SaveFile.h"
#include "services/Statistics.h"

#include <algorithm>

namespace Settings {
namespace {

constexpr SaveFile saveFile(SAVE_FILE, "save");

struct State {
    int sfx = Global::DEFAULT_SFX;
    int music = Global::DEFAULT_MUSIC;
    bool bloodRed = false;
    bool textAA = false;
    CampaignPosition position;
    std::string loadPoint = "null";
    int gems = 0;
    int preCoins = 0;
    std::vector<std::string> unlockedModes;
    Statistics stats;
} state;

// Also brings a loaded level that is too high back into range: 9 becomes 10, and both 10 and 15
// give 10.
int louder(int level) {
    return level < MAX_AUDIO ? level + 1 : MAX_AUDIO;
}

// Stops at 0, also for a negative loaded level. One above the maximum comes down a step at a time,
// so 15 gives 14.
int quieter(int level) {
    return level > 0 ? level - 1 : 0;
}

bool load(const SaveFile::Document& document) {
    if (!document)
        return false;
    const XmlRow save = document->document_element();
    const XmlRow main = save.child("main");
    // The check above comes first, so an unreadable document leaves the old state whole. textAA is
    // left out here and falls back to false until setTextAA sets it below.
    state = {.sfx = main.integer("sfx"),
             .music = main.integer("music"),
             .bloodRed = main.isTrue("bloodred"),
             .position = {main.integer("chapter"), main.integer("level")},
             .loadPoint = main.text("loadpoint"),
             .gems = main.integer("gems"),
             .preCoins = main.integer("precoins"),
             .unlockedModes = Global::splitList(save.child("unlockedmodes").content()),
             .stats = Statistics::read(save.child("stats"))};
    // Comes after the new state is in place, so that the volumes to be found here are the loaded
    // ones.
    Audio::updateAudio();
    setTextAA(main.isTrue("textaa"));
    return true;
}

} // namespace

void init() {
    state = {.stats = Statistics::unplayed()};
    resetVars();
    // The fields already have their defaults, but this also passes the anti-aliasing setting on to
    // the fonts.
    resetOptions();
    // Reads the state at each call, so later changes and loads are seen without registering again.
    Global::setCampaignPositionSource([] { return state.position; });
}

void resetVars() {
    state.position = {};
    state.preCoins = 0;
    // This counter lives in Global, outside `state`, and would otherwise carry over into the new
    // campaign.
    Global::setTravellingFails(0);
}

void resetOptions() {
    state.sfx = Global::DEFAULT_SFX;
    state.music = Global::DEFAULT_MUSIC;
    state.bloodRed = false;
    setTextAA(false);
}

int sfx() {
    return state.sfx;
}

int music() {
    return state.music;
}

void increaseSFX() {
    state.sfx = louder(state.sfx);
}

void decreaseSFX() {
    state.sfx = quieter(state.sfx);
}

void increaseMusic() {
    state.music = louder(state.music);
}

void decreaseMusic() {
    state.music = quieter(state.music);
}

bool bloodRed() {
    return state.bloodRed;
}

void toggleBlood() {
    state.bloodRed = !state.bloodRed;
}

bool textAA() {
    return state.textAA;
}

void toggleTextAA() {
    setTextAA(!state.textAA);
}

// Toggling, loading and resetting all come through here, which keeps the stored option and the
// fonts in step. Setting the field directly would change only the save.
void setTextAA(bool on) {
    state.textAA = on;
    Global::fontAntiAliasing(on);
}

int chapterID() {
    return state.position.chapter;
}

int levelID() {
    return state.position.level;
}

void setLevelID(int level) {
    state.position.level = level;
}

void incrementLevel(int chapter) {
    // In a chapter of 12 levels, 3 becomes 4 and 12 becomes 13, but 13 stays 13. A loaded level
    // that is far too high also ends at 13.
    setLevelID(std::min(levelID(), Global::getNoOfLevels(chapter)) + 1);
}

const std::string& loadPoint() {
    return state.loadPoint;
}

void setLoadPoint(std::string_view section) {
    state.loadPoint = section;
}

int gems() {
    return state.gems;
}

void addGems(int count, bool save) {
    state.gems = saturatingAdd(state.gems, count);
    if (save)
        saveGame();
}

void useGems(int count, bool save) {
    // Subtracts as double because a loaded gem count may be so low that int arithmetic would
    // overflow. Spending 8 of 5 gems leaves 0, and the caller is not told of the shortfall.
    state.gems = std::max(toInt(static_cast<double>(state.gems) - count), 0);
    if (save)
        saveGame();
}

int preCoins() {
    return state.preCoins;
}

void setPreCoins(int coins) {
    state.preCoins = coins;
}

std::vector<std::string> unlockedModes() {
    return state.unlockedModes;
}

void unlockMode(std::string_view mode) {
    state.unlockedModes.emplace_back(mode);
}

bool isModeUnlocked(std::string_view mode) {
    return contains(state.unlockedModes, mode);
}

bool skirmishModeAvailable() {
    return !state.unlockedModes.empty();
}

void setStats(int chapter, int level, int score, int flagsLost, int time) {
    state.stats.record(chapter, {.id = level, .passed = true, .score = score, .flagsLost = flagsLost, .time = time});
}

void setSkirmishStats(std::string_view mode, int score, int time) {
    // A mode without an XML tag has no place in the statistics, so its result is dropped.
    if (const std::string_view tag = Global::getGameModeXMLTag(mode); !tag.empty())
        state.stats.record({.id = std::string(tag), .score = score, .time = time});
}

void resetCampaignStats(int chapter) {
    state.stats.resetLevels(chapter);
}

// The index of the first level not passed equals the number passed before it: passed, passed, not
// passed, passed gives 2. If all are passed, find returns the end and the result is the number of
// levels recorded.
int getLastLevelCompleted(int chapter) {
    const auto& levels = state.stats.chapter(chapter).levels;
    return static_cast<int>(std::ranges::find(levels, false, &Statistics::Level::passed) - levels.begin());
}

// Needs every level of the chapter, not just the last, because the count stops at the first gap.
bool hasCompletedLastLevel(int chapter) {
    return getLastLevelCompleted(chapter) == Global::getNoOfLevels(chapter);
}

// The completion flag outlasts resetCampaignStats but the passed levels do not, so after a reset
// this is false until the chapter has been played through again.
bool hasJustCompletedChapter(int chapter) {
    return hasCompletedLastLevel(chapter) && getChapterComplete(chapter);
}

bool getChapterComplete(int chapter) {
    return state.stats.chapter(chapter).passed;
}

void setChapterComplete(int chapter) {
    state.stats.passChapter(chapter);
}

int getFlagsLost(int chapter, int level) {
    return state.stats.level(chapter, level).flagsLost;
}

int getSkirmishTime(std::string_view mode) {
    return state.stats.skirmish(Global::getGameModeXMLTag(mode)).time;
}

// The element and attribute names must match those that load looks up. The time stamp is not part
// of the state: load ignores it, and timeStampOf reads it.
std::string getEncodedSaveGame() {
    pugi::xml_document document;
    pugi::xml_node save = document.append_child("save");
    pugi::xml_node main = save.append_child("main");
    main.append_attribute("chapter") = state.position.chapter;
    main.append_attribute("level") = state.position.level;
    main.append_attribute("gems") = state.gems;
    main.append_attribute("precoins") = state.preCoins;
    main.append_attribute("loadpoint") = state.loadPoint.c_str();
    main.append_attribute("sfx") = state.sfx;
    main.append_attribute("music") = state.music;
    main.append_attribute("bloodred") = state.bloodRed;
    main.append_attribute("textaa") = state.textAA;
    SaveFile::stamp(save);
    state.stats.write(save.append_child("stats"));
    save.append_child("unlockedmodes").text() = Global::joinList(state.unlockedModes).c_str();
    return SaveFile::encode(document);
}

bool decodeAndLoadSaveData(std::string_view text) {
    return load(saveFile.decode(text));
}

// Decodes the text only to look at its stamp, and leaves the live state alone, so a text can be
// dated before it is loaded.
std::optional<double> timeStampOf(std::string_view text) {
    return SaveFile::timeStamp(saveFile.decode(text));
}

void saveGame() {
    saveFile.write(getEncodedSaveGame());
}

void loadLocalGame() {
    // The result is not needed: without a readable file, the state simply stays as it was.
    load(saveFile.read());
}

bool doesLocalSaveExist() {
    // Decodes the whole file instead of just looking for its name, so a damaged save does not
    // count. As a side effect, such a file is renamed.
    return saveFile.read().has_value();
}

double checkLocalMainSaveTime() {
    return SaveFile::timeStamp(saveFile.read()).value_or(-1);
}

} // namespace Settings
