#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>
#include <vector>

// The game's side of the platform's saved games: two slots that mirror the save file and the medals file. It reports
// its progress (EVENT_RECEIVE_MESSAGE) and the outcome of each step as events, and never decides which copy wins.
namespace GS {

inline constexpr std::string_view MAINSAVE_ID = "MAINSAVE";
inline constexpr std::string_view MEDALSSAVE_ID = "MEDALSSAVE";

inline constexpr std::string_view EVENT_GS_ONCONNECTED = "EVENT_GS_ONCONNECTED";
inline constexpr std::string_view EVENT_GS_ONCONNECTFAILED = "EVENT_GS_ONCONNECTFAILED";
inline constexpr std::string_view EVENT_GS_FETCHDATAFAILED = "EVENT_GS_FETCHDATAFAILED";
inline constexpr std::string_view EVENT_GS_LOADCLOUDDATACOMPLETE = "EVENT_GS_LOADCLOUDDATACOMPLETE";
inline constexpr std::string_view EVENT_GS_NOCLOUDDATA = "EVENT_GS_NOCLOUDDATA";
inline constexpr std::string_view EVENT_GS_PARSECLOUDDATACOMPLETE = "EVENT_GS_PARSECLOUDDATACOMPLETE";

void init();
EventDispatcher& eventObj();

// Signs the player in.
void connect();
// Finds out which slots exist.
void fetchDataList();
// Reads every slot that exists.
void beginParseData();

// Uploads the live state, freshly stamped. Dropped when nobody is signed in, or while another upload runs.
void synchAllDataToCloud();
void synchToCloud(const std::vector<std::string_view>& ids);

bool doesSaveExist(std::string_view id);
// -1, and an empty text, for a slot that was not read.
double getTimeStamp(std::string_view id);
std::string getEncodedSaveData(std::string_view id);

} // namespace GS
