#pragma once

#include <cstdint>
#include <string_view>

// The few things that the game asks of the device it runs on.
namespace Global {

// Milliseconds since 1970 began, in UTC.
std::int64_t timeStamp();

// Opens a web address in the system's browser.
void gotoSite(std::string_view address);

// Switches the smoothing of every font.
void fontAntiAliasing(bool smooth);

} // namespace Global
