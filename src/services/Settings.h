#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's lasting state: options, place in the campaign, gems, unlocked skirmishes and the result of every battle
// won. Sections hand the campaign to one another through it. Nothing is written until saveGame. Loaded values stand as
// they are, so whoever reads one must cope with any number.
namespace Settings {

// After Global::init. Sets every default and reads no file.
void init();
// Back to the campaign's start. Gems, options, load point, skirmishes and statistics stay.
void resetVars();
void resetOptions();

// Volume levels, from 0 to MAX_AUDIO. Changing one does not tell the sound service.
inline constexpr int MAX_AUDIO = 10;
int sfx();
int music();
void increaseSFX();
void decreaseSFX();
void increaseMusic();
void decreaseMusic();

bool bloodRed();
void toggleBlood();
bool textAA();
void toggleTextAA();
void setTextAA(bool on);

int chapterID();
// The level to play next: one past the chapter's last once that is won.
int levelID();
void setLevelID(int level);
void incrementLevel(int chapter);
// The name of the section at which Continue resumes; "null" until it is first set.
const std::string& loadPoint();
void setLoadPoint(std::string_view section);

int gems();
void addGems(int count, bool save = true);
void useGems(int count, bool save = true);
// Coins won in a minigame, with which the next campaign battle starts.
int preCoins();
void setPreCoins(int coins);

// In the order of unlocking.
std::vector<std::string> unlockedModes();
void unlockMode(std::string_view mode);
bool isModeUnlocked(std::string_view mode);
bool skirmishModeAvailable();

// Records a win. Times are in whole seconds.
void setStats(int chapter, int level, int score, int flagsLost, int time);
void setSkirmishStats(std::string_view mode, int score, int time);
// Forgets the chapter's levels, but not that the chapter was once completed.
void resetCampaignStats(int chapter);
// How many levels are passed in an unbroken run from the first.
int getLastLevelCompleted(int chapter);
bool hasCompletedLastLevel(int chapter);
bool hasJustCompletedChapter(int chapter);
bool getChapterComplete(int chapter);
void setChapterComplete(int chapter);
int getFlagsLost(int chapter, int level);
int getSkirmishTime(std::string_view mode);

inline constexpr std::string_view SAVE_FILE = "file1.dat";

// The live state as a save text, stamped now.
std::string getEncodedSaveGame();
// False, with nothing changed, for a text that is no save. Writes nothing.
bool decodeAndLoadSaveData(std::string_view text);
// When the text was encoded, in milliseconds since 1970; nothing for a text that is no save.
std::optional<double> timeStampOf(std::string_view text);

void saveGame();
// A damaged file is moved aside under another name, and from then on counts as absent.
void loadLocalGame();
bool doesLocalSaveExist();
// The file's time stamp, or -1 without a file.
double checkLocalMainSaveTime();

} // namespace Settings
