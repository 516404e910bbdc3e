#pragma once

#include "data/BattleSetup.h"

#include <functional>
#include <span>

// The campaign's chapters and the skirmish modes. Wherever a level number is asked for, 0 means the player's level.

struct CampaignPosition {
    int chapter = 1;
    int level = 1;
};

struct ModeRow {
    std::string id;
    std::string title;
    std::string info;
    BattleSetup setup;
};

namespace Global {

void loadLevels(std::span<const XmlRow> chapterDocuments, const XmlRow& modeDocument);

// The player state lies above the documents, so it says here how to ask it where the player is.
void setCampaignPositionSource(std::function<CampaignPosition()> source);

// By game mode: MODE_CAMPAIGN means the player's chapter and level, anything else that skirmish.
const BattleSetup& battleSetup(std::string_view gameMode);
const TutorialRow& tutorial(std::string_view gameMode, std::string_view id);
const CutsceneRow& cutscene(std::string_view gameMode, std::string_view id);

int getNoOfLevels(int chapter);
const BattleSetup& levelSetup(int chapter, int level);
const TutorialRow& tutorial(int chapter, std::string_view id);
const CutsceneRow& cutscene(int chapter, std::string_view id);

// The minigame played before the level, and its parameter; NULL_TEXT when there is none.
std::string_view getMiniGame(int chapter, int level);
std::string_view getMiniGameVar(int chapter, int level);

const ModeRow& skirmishMode(std::string_view mode);
const std::vector<ModeRow>& skirmishModes();

// The pause menu's name for a mode, which need not be the title in its row.
std::string_view getModeName(std::string_view mode);
// What the save file calls a skirmish; empty, with a trace, for anything else.
std::string_view getGameModeXMLTag(std::string_view mode);

} // namespace Global
