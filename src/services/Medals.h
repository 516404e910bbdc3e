#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Who has earned what. Most medals are won when a count in the event log reaches their condition; a few are given by
// name by the screen that sees the feat. The medals file keeps those won and the progress toward the rest.
namespace Medals {

// After Log::init. Loads the medals file; a damaged one is moved aside under another name. Forgets the announcer.
void init();
// Who is told the key of each medal as it is won, to show its pop-up. Set it after init.
void setAnnouncer(std::function<void(std::string_view medalKey)> announcer);

// Watches the medals still to win in a group ("MODE_CAMPAIGN1" or a skirmish's mode) and in the universal one.
void updateDataSet(std::string_view group);
void clearUnawarded();
// Awards the first watched medal of the event word that is met, if any.
void checkMedals(std::string_view eventWord);

// Does nothing unless the group of the mode and the player's chapter lists the medal.
void awardStaticMedal(std::string_view mode, std::string_view medalId);
// Awards the medal for a flawless campaign with every other campaign medal won.
void checkCampaignCompletionState(int chapter);
bool hasMedalBeenAwarded(std::string_view medalKey);

inline constexpr std::string_view SAVE_FILE = "file2.dat";

// The live state as a medals text, stamped now.
std::string getEncodedMedalsData();
// False, with nothing changed, for a text that is no medals text. Writes nothing.
bool decodeAndLoadMedalsData(std::string_view text);
// When the text was encoded, in milliseconds since 1970; nothing for a text that is no medals text.
std::optional<double> timeStampOf(std::string_view text);

// One explosion checks the medals hundreds of times, so checks and awards only mark the file as due. This writes it if
// it is; the application calls it at the end of each frame, and as it exits.
void flush();
// Writes the file at once.
void forceSaveMedals();
bool doesLocalSaveExist();
// The file's time stamp, or -1 without a file.
double checkLocalMedalsSaveTime();

} // namespace Medals

// How far the player is through a group of medals. The percentage is rounded down.
namespace Global {

int getNoOfMedalsComplete(std::string_view group);
int getPercentageMedalsComplete(std::string_view group);

} // namespace Global
