/*
 * Turns the chapter documents and the mode document into catalogues and answers lookups from them.
 * loadLevels has to run first; after that a query goes by chapter number, or by game mode, where
 * the campaign is resolved through the position source and other modes go to the skirmish data. A
 * chapter's level map can still grow after loading, because levelSetup adds an entry for a level
 * without a row. Results are references and views into this shared state, so they should not be
 * held across another load.
 */
#include "data/Levels.h"

#include "data/ScreenWords.h"
#include "data/XmlRow.h"
#include "engine/core/Trace.h"

#include <algorithm>

namespace Global {
namespace {

struct ModeNames {
    std::string_view mode;
    std::string_view name;
    std::string_view tag;
};

// The campaign is left out, which is why getModeName falls back to its name and getGameModeXMLTag
// finds no tag for it. A new skirmish needs a row here, or it would be shown under the campaign's
// name.
constexpr ModeNames MODE_NAMES[] = {
    {MODE_HOLDICH, MODE_HOLDICH_NAME, MODE_HOLDICH_XMLTAG},
    {MODE_UNDEAD, MODE_UNDEAD_NAME, MODE_UNDEAD_XMLTAG},
    {MODE_ARCHERS, MODE_ARCHERS_NAME, MODE_ARCHERS_XMLTAG},
    {MODE_ASSAULT, MODE_ASSAULT_NAME, MODE_ASSAULT_XMLTAG},
};

// Applies from firstLevel until a later row takes over.
struct CastleRow {
    int firstLevel = 0;
    std::string type;
    std::string music;
};

// The NULL_TEXT defaults let a blank row read as no minigame.
struct MiniGameRow {
    int id = 0; // The level that it comes before.
    std::string game{NULL_TEXT};
    std::string vars{NULL_TEXT};
};

struct Scenes {
    Catalogue<TutorialRow> tutorials;
    Catalogue<CutsceneRow> cutscenes;
};

struct ChapterRow {
    int id = 0;
    // Counts the rows in the document. The size of the levels map would not do, since lookups can
    // add to it.
    int levelCount = 0;
    int firstGemLevel = 0;
    std::vector<CastleRow> castles;
    // A level without a row, such as the one after the last, joins these when it is first asked for.
    mutable std::map<int, BattleSetup> levels;
    Catalogue<MiniGameRow> miniGames;
    Scenes scenes;
};

Catalogue<ChapterRow> chapters;
Catalogue<ModeRow> modes;
// One pool shared by all skirmishes, so their tutorial and cutscene ids must not clash between
// modes.
Scenes modeScenes;
std::function<CampaignPosition()> positionSource;

// Until a source is set, the player counts as being in chapter 1, level 1.
CampaignPosition position() {
    return positionSource ? positionSource() : CampaignPosition{};
}

int levelOrCurrent(int level) {
    return level != 0 ? level : position().level;
}

const Scenes& scenesOf(std::string_view gameMode) {
    return gameMode == MODE_CAMPAIGN ? chapters[position().chapter].scenes : modeScenes;
}

const ModeNames* findNames(std::string_view mode) {
    const ModeNames* found = std::ranges::find(MODE_NAMES, mode, &ModeNames::mode);
    return found != std::end(MODE_NAMES) ? found : nullptr;
}

Scenes readScenes(const XmlRow& document) {
    return {document.catalogue("tutorial", readTutorial), document.catalogue("cutscene", readCutscene)};
}

// The castle, its music and the coming of gems are given for the chapter as a whole, from some level on.
BattleSetup placeInChapter(BattleSetup setup, const ChapterRow& chapter, int level) {
    setup.gemsAvailable = level >= chapter.firstGemLevel;
    // The last row that fits wins, so rows must be listed by rising level. With rows from levels 1
    // and 5, level 3 keeps the first and level 7 ends with the second.
    for (const CastleRow& castle : chapter.castles) {
        if (castle.firstLevel <= level) {
            setup.castleType = castle.type;
            setup.music = castle.music;
        }
    }
    return setup;
}

CastleRow readCastle(const XmlRow& row) {
    return {row.integer("level"), row.text("type"), row.text("music")};
}

MiniGameRow readMiniGame(const XmlRow& row) {
    return {row.integer("level"), row.text("id"), row.text("vars")};
}

ChapterRow readChapter(int number, const XmlRow& document) {
    ChapterRow chapter{.id = number,
                       .firstGemLevel = document.child("gems").integer("level"),
                       .castles = document.rows("castleType", readCastle),
                       .miniGames = document.catalogue("miniGame", readMiniGame),
                       .scenes = readScenes(document)};
    // The gem level and castles must already be in place, because placeInChapter reads them for
    // each level.
    for (const XmlRow& row : document.children("level")) {
        const int level = row.integer("id");
        // With a repeated id the first row is kept, though levelCount still goes up.
        chapter.levels.try_emplace(level, placeInChapter(BattleSetup::read(row), chapter, level));
        ++chapter.levelCount;
    }
    return chapter;
}

ModeRow readMode(const XmlRow& row) {
    const XmlRow info = row.child("modeinfo");
    ModeRow mode{row.text("id"), info.text("name"), info.text("info"), BattleSetup::read(row)};
    // Gems are on unless the row explicitly turns them off. These three fields are set after
    // BattleSetup::read because a mode takes them from its own row, where a campaign level takes
    // them from its chapter.
    mode.setup.gemsAvailable = !row.isFalse("gems");
    mode.setup.castleType = row.text("castletype");
    mode.setup.music = row.text("music");
    return mode;
}

} // namespace

void loadLevels(std::span<const XmlRow> chapterDocuments, const XmlRow& modeDocument) {
    chapters = {};
    // Chapters are numbered from 1 in the order of the documents, so that order is part of the
    // data.
    int number = 0;
    for (const XmlRow& document : chapterDocuments)
        chapters.add(readChapter(++number, document));
    modes = modeDocument.catalogue("gameMode", readMode);
    modeScenes = readScenes(modeDocument);
}

void setCampaignPositionSource(std::function<CampaignPosition()> source) {
    positionSource = std::move(source);
}

const BattleSetup& battleSetup(std::string_view gameMode) {
    return gameMode == MODE_CAMPAIGN ? levelSetup(position().chapter, position().level) : modes[gameMode].setup;
}

const TutorialRow& tutorial(std::string_view gameMode, std::string_view id) {
    return scenesOf(gameMode).tutorials[id];
}

const CutsceneRow& cutscene(std::string_view gameMode, std::string_view id) {
    return scenesOf(gameMode).cutscenes[id];
}

int getNoOfLevels(int chapter) {
    return chapters[chapter].levelCount;
}

// A level without a row gets a default setup with the chapter's castle, music and gems. In a
// chapter of 16 levels, asking for 17 stores such a setup and leaves getNoOfLevels at 16. Later
// additions do not disturb references already handed out, as a std::map does not move its
// elements.
const BattleSetup& levelSetup(int chapter, int level) {
    const ChapterRow& row = chapters[chapter];
    // Only the level is replaced by the player's; the chapter stays the one asked for, even if the
    // player is in another.
    level = levelOrCurrent(level);
    if (!row.levels.contains(level))
        row.levels[level] = placeInChapter({}, row, level);
    return row.levels[level];
}

const TutorialRow& tutorial(int chapter, std::string_view id) {
    return chapters[chapter].scenes.tutorials[id];
}

const CutsceneRow& cutscene(int chapter, std::string_view id) {
    return chapters[chapter].scenes.cutscenes[id];
}

// Level 0 is resolved here as well, since minigames are looked up without going through
// levelSetup.
std::string_view getMiniGame(int chapter, int level) {
    return chapters[chapter].miniGames[levelOrCurrent(level)].game;
}

std::string_view getMiniGameVar(int chapter, int level) {
    return chapters[chapter].miniGames[levelOrCurrent(level)].vars;
}

const ModeRow& skirmishMode(std::string_view mode) {
    return modes[mode];
}

const std::vector<ModeRow>& skirmishModes() {
    return modes.rows();
}

// Any mode missing from the table gets the campaign's name, including an unknown one.
std::string_view getModeName(std::string_view mode) {
    const ModeNames* names = findNames(mode);
    return names ? names->name : MODE_CAMPAIGN_NAME;
}

std::string_view getGameModeXMLTag(std::string_view mode) {
    if (const ModeNames* names = findNames(mode))
        return names->tag;
    trace("XML Tag not found!");
    return {};
}

} // namespace Global
