/*
 * Answers one question at a time about a level by forwarding to levelSetup, or about a chapter's
 * tutorials and cutscenes by forwarding to the lookups that take a chapter number. Nothing is
 * stored here, so the rules of Levels.cpp apply: level 0 becomes the player's level, while the
 * chapter is used as given. References point into the loaded chapter data and should not be kept
 * across another loadLevels.
 */
#pragma once

#include "data/Levels.h"

// Single facts about a campaign level. Code that serves skirmishes too reads battleSetup instead.
namespace Global {

// Asking about a level that has no row is allowed: levelSetup creates a default setup for it, so
// even this plain read can add an entry to the chapter.
inline int getNoOfFlags(int chapter, int level) {
    return levelSetup(chapter, level).flags;
}
inline bool coinsAvailable(int chapter, int level) {
    return levelSetup(chapter, level).coinsAvailable;
}
// The answer comes from the chapter's first gem level, not from the level's own row: with a first
// gem level of 4, level 3 says false and level 4 true.
inline bool gemsAvailable(int chapter, int level) {
    return levelSetup(chapter, level).gemsAvailable;
}
inline const std::string& getBackground(int chapter, int level) {
    return levelSetup(chapter, level).background;
}
// Castle type and battle music also come from the chapter, from the last castle row whose first
// level has been reached.
inline const std::string& getCastleType(int chapter, int level) {
    return levelSetup(chapter, level).castleType;
}
inline const std::string& getLevelMusic(int chapter, int level) {
    return levelSetup(chapter, level).music;
}
inline int getNoOfCrossbows(int chapter, int level) {
    return levelSetup(chapter, level).crossbows;
}
inline int getNoOfArchers(int chapter, int level) {
    return levelSetup(chapter, level).archers;
}
inline bool arrowsDisabled(int chapter, int level) {
    return levelSetup(chapter, level).arrowsDisabled;
}
inline bool areRocksDisabled(int chapter, int level) {
    return levelSetup(chapter, level).rocksDisabled;
}
// The list belongs to the stored setup. Copy it before changing it or keeping it for long.
inline const std::vector<LevelAction>& getActionList(int chapter, int level) {
    return levelSetup(chapter, level).actions;
}

// Weapon facts come in two kinds: what the level offers as a whole, here, and what one slot holds,
// in getSlotWeapons.
inline bool isWeaponSlotPredefined(int chapter, int level) {
    return levelSetup(chapter, level).isWeaponSlotPredefined();
}
inline int getNoOfWeaponSlots(int chapter, int level) {
    return levelSetup(chapter, level).weaponSlots;
}
inline const std::vector<std::string>& getAvailableWeapons(int chapter, int level) {
    return levelSetup(chapter, level).availableWeapons;
}
inline const std::vector<std::string>& getAvailableSpecial(int chapter, int level) {
    return levelSetup(chapter, level).availableSpecial;
}

inline const std::string& getPreCutscene(int chapter, int level) {
    return levelSetup(chapter, level).preCutscene;
}
inline const std::string& getPostCutscene(int chapter, int level) {
    return levelSetup(chapter, level).postCutscene;
}
// The intro's fields are the letter before the battle. The getPost functions further down read the
// same fields from postNote.
inline const std::string& getLevelNote(int chapter, int level) {
    return levelSetup(chapter, level).intro.note;
}
inline const std::string& getLetterTo(int chapter, int level) {
    return levelSetup(chapter, level).intro.to;
}
inline const std::string& getLetterFrom(int chapter, int level) {
    return levelSetup(chapter, level).intro.from;
}
inline const std::string& getLetterFromID(int chapter, int level) {
    return levelSetup(chapter, level).intro.fromID;
}
// Separate from getLevelMusic, which is the battle's own music.
inline const std::string& getLetterMusic(int chapter, int level) {
    return levelSetup(chapter, level).intro.music;
}
inline const std::string& getPostLevelNote(int chapter, int level) {
    return levelSetup(chapter, level).postNote.note;
}
inline const std::string& getPostLetterTo(int chapter, int level) {
    return levelSetup(chapter, level).postNote.to;
}
inline const std::string& getPostLetterFrom(int chapter, int level) {
    return levelSetup(chapter, level).postNote.from;
}
inline const std::string& getPostLetterFromID(int chapter, int level) {
    return levelSetup(chapter, level).postNote.fromID;
}
inline const std::string& getPostLetterMusic(int chapter, int level) {
    return levelSetup(chapter, level).postNote.music;
}

inline bool bonusEnemiesAvailable(int chapter, int level, std::string_view bonus) {
    return levelSetup(chapter, level).hasBonus(bonus);
}
// Returned by value, unlike the other lists here, so the caller owns the result.
inline std::vector<std::string> getSlotWeapons(int chapter, int level, int slot) {
    return levelSetup(chapter, level).slotWeapons(slot);
}

inline const std::string& getUnlockedSkirmish(int chapter, int level) {
    return levelSetup(chapter, level).unlockedSkirmish;
}

// Tutorials and cutscenes belong to a chapter, not a level, so an id is enough. The int argument
// picks the overload that searches the given chapter; the overload taking a game mode would use
// the player's chapter for the campaign.
inline const std::string& getTutorialTitle(int chapter, std::string_view id) {
    return tutorial(chapter, id).title;
}
inline bool getTutorialRepeat(int chapter, std::string_view id) {
    return tutorial(chapter, id).repeat;
}
inline const std::vector<TutorialAction>& getTutorialActionList(int chapter, std::string_view id) {
    return tutorial(chapter, id).actions;
}

// Reads the cutscene's own row, so it is independent of the music of the level around it.
inline const std::string& getCutsceneMusic(int chapter, std::string_view id) {
    return cutscene(chapter, id).music;
}
inline const std::vector<CutsceneAction>& getCutsceneActionList(int chapter, std::string_view id) {
    return cutscene(chapter, id).actions;
}

} // namespace Global
