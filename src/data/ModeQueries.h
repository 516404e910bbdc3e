/*
 * Answers one question at a time about a skirmish, the counterpart by mode of the campaign's level
 * queries. Battle facts go through skirmishMode to the setup stored in the mode's row, and
 * tutorials and cutscenes go through the lookups that take a game mode. There is no level number,
 * as a mode has a single setup. References point into the loaded mode data and should not be kept
 * across another loadLevels.
 */
#pragma once

#include "data/Levels.h"

// Single facts about a skirmish mode. Code that serves the campaign too reads battleSetup instead.
namespace Global {

// This is the name in the mode document, whereas getModeName reads a fixed table in the code.
// Changing one leaves the other as it was.
inline const std::string& getSkirmishTitle(std::string_view mode) {
    return skirmishMode(mode).title;
}
inline const std::string& getSkirmishInfo(std::string_view mode) {
    return skirmishMode(mode).info;
}

// The mode is looked up by the id in its row. MODE_CAMPAIGN gets no special treatment in
// skirmishMode, so campaign battles must be asked about through battleSetup or the level queries.
inline int gameMode_getNoOfFlags(std::string_view mode) {
    return skirmishMode(mode).setup.flags;
}
inline bool gameMode_coinsAvailable(std::string_view mode) {
    return skirmishMode(mode).setup.coinsAvailable;
}
// True unless the mode's row turns gems off. No first gem level is involved, as there is in a
// campaign chapter.
inline bool gameMode_gemsAvailable(std::string_view mode) {
    return skirmishMode(mode).setup.gemsAvailable;
}
inline const std::string& gameMode_getBackground(std::string_view mode) {
    return skirmishMode(mode).setup.background;
}
// Castle type and music are read from the mode's own row and do not change as a chapter's can from
// one level to another.
inline const std::string& gameMode_getCastleType(std::string_view mode) {
    return skirmishMode(mode).setup.castleType;
}
inline const std::string& gameMode_getLevelMusic(std::string_view mode) {
    return skirmishMode(mode).setup.music;
}
inline int gameMode_getNoOfCrossbows(std::string_view mode) {
    return skirmishMode(mode).setup.crossbows;
}
inline int gameMode_getNoOfArchers(std::string_view mode) {
    return skirmishMode(mode).setup.archers;
}
inline bool gameMode_arrowsDisabled(std::string_view mode) {
    return skirmishMode(mode).setup.arrowsDisabled;
}
inline bool gameMode_areRocksDisabled(std::string_view mode) {
    return skirmishMode(mode).setup.rocksDisabled;
}
// The list belongs to the mode's stored setup, so a battle that uses up actions needs a copy of
// its own.
inline const std::vector<LevelAction>& gameMode_getActionList(std::string_view mode) {
    return skirmishMode(mode).setup.actions;
}

// Whether the slots are predefined is worked out by the setup, so the skirmish and campaign
// queries share one rule.
inline bool gameMode_isWeaponSlotPredefined(std::string_view mode) {
    return skirmishMode(mode).setup.isWeaponSlotPredefined();
}
inline int gameMode_getNoOfWeaponSlots(std::string_view mode) {
    return skirmishMode(mode).setup.weaponSlots;
}
inline const std::vector<std::string>& gameMode_getAvailableWeapons(std::string_view mode) {
    return skirmishMode(mode).setup.availableWeapons;
}
inline const std::vector<std::string>& gameMode_getAvailableSpecial(std::string_view mode) {
    return skirmishMode(mode).setup.availableSpecial;
}

inline const std::string& gameMode_getPreCutscene(std::string_view mode) {
    return skirmishMode(mode).setup.preCutscene;
}
inline const std::string& gameMode_getPostCutscene(std::string_view mode) {
    return skirmishMode(mode).setup.postCutscene;
}
// The letter before the battle comes from intro; the Post functions below read the matching fields
// of postNote.
inline const std::string& gameMode_getLevelNote(std::string_view mode) {
    return skirmishMode(mode).setup.intro.note;
}
inline const std::string& gameMode_getLetterTo(std::string_view mode) {
    return skirmishMode(mode).setup.intro.to;
}
inline const std::string& gameMode_getLetterFrom(std::string_view mode) {
    return skirmishMode(mode).setup.intro.from;
}
inline const std::string& gameMode_getLetterFromID(std::string_view mode) {
    return skirmishMode(mode).setup.intro.fromID;
}
// Belongs to the letter; gameMode_getLevelMusic gives the battle's music.
inline const std::string& gameMode_getLetterMusic(std::string_view mode) {
    return skirmishMode(mode).setup.intro.music;
}
inline const std::string& gameMode_getPostLevelNote(std::string_view mode) {
    return skirmishMode(mode).setup.postNote.note;
}
inline const std::string& gameMode_getPostLetterTo(std::string_view mode) {
    return skirmishMode(mode).setup.postNote.to;
}
inline const std::string& gameMode_getPostLetterFrom(std::string_view mode) {
    return skirmishMode(mode).setup.postNote.from;
}
inline const std::string& gameMode_getPostLetterFromID(std::string_view mode) {
    return skirmishMode(mode).setup.postNote.fromID;
}
inline const std::string& gameMode_getPostLetterMusic(std::string_view mode) {
    return skirmishMode(mode).setup.postNote.music;
}

// The setup decides what counts as a bonus match, just as it does for a campaign level.
inline bool gameMode_bonusEnemiesAvailable(std::string_view mode, std::string_view bonus) {
    return skirmishMode(mode).setup.hasBonus(bonus);
}
// Builds a list for the caller, so unlike the references above it stays valid after a reload.
inline std::vector<std::string> gameMode_getSlotWeapons(std::string_view mode, int slot) {
    return skirmishMode(mode).setup.slotWeapons(slot);
}

// The mode only tells campaign from skirmish here: all skirmishes search one shared pool, so two
// of them asking for the same id get the same tutorial. MODE_CAMPAIGN would search the player's
// chapter.
inline const std::string& gameMode_getTutorialTitle(std::string_view mode, std::string_view id) {
    return tutorial(mode, id).title;
}
inline bool gameMode_getTutorialRepeat(std::string_view mode, std::string_view id) {
    return tutorial(mode, id).repeat;
}
inline const std::vector<TutorialAction>& gameMode_getTutorialActionList(std::string_view mode, std::string_view id) {
    return tutorial(mode, id).actions;
}

// Cutscenes follow the same rule as tutorials, with a shared pool for the skirmishes.
inline const std::string& gameMode_getCutsceneMusic(std::string_view mode, std::string_view id) {
    return cutscene(mode, id).music;
}
inline const std::vector<CutsceneAction>& gameMode_getCutsceneActionList(std::string_view mode, std::string_view id) {
    return cutscene(mode, id).actions;
}

} // namespace Global
