/*
 * Holds a fixed table of sky profiles and finds them by name or by number. The getters in the
 * header go through skyProfile, so a change to a row reaches them all.
 */
#include "data/Skies.h"

namespace Global {
namespace {

// The order matters: getSkyBGFromNumber counts these rows from 1, so moving one renumbers the
// skies.
constexpr SkyProfile SKIES[NO_OF_SKIES] = {
    {"bg-day", false, 0, 0xFFFFFF, 0, 0xFFFFFF, 0x8EB2DE, 0x3B3B34, 0},
    {"bg-afternoon", false, 0, 0xFFFFFF, 0, 0xFFFFFF, 0xBD9A71, 0x4D4739, -0.02},
    {"bg-sunset", true, -30, 0xE8D1BA, 0.6, 0xFFBF80, 0xB8412D, 0x543A2A, -0.03},
    {"bg-sunset-orangetwilight", true, -20, 0x45608C, 0.7, 0x80B0FF, 0x705141, 0x4A3125, -0.04},
    {"bg-sunset-darkorange", true, -10, 0xBF8960, 0.8, 0xFFD7B8, 0x703D18, 0x3B271D, -0.05},
    {"bg-night", true, 0, 0x4C6A91, 1, 0xFFFFFF, 0x09254A, 0x353942, -0.07},
    {"bg-night-twilight", true, 10, 0x4B6899, 0.9, 0xFFFFFF, 0x404650, 0x37393D, -0.07},
    {"bg-sunrise-purple", true, 20, 0xA38FCC, 0.8, 0xDDCCFF, 0x463665, 0x423947, -0.06},
    {"bg-sunrise-pink", true, 30, 0xB370A0, 0.7, 0xFFCCF1, 0x874C76, 0x3C313D, -0.06},
    {"bg-daybreak-dark", true, 40, 0x3372A6, 0.4, 0xCAE7FF, 0x1A366D, 0x2F333B, -0.06},
};
// Has the defaults of SkyProfile, which show stars at full brightness.
constexpr SkyProfile UNKNOWN_SKY;

} // namespace

const SkyProfile& skyProfile(std::string_view sky) {
    for (const SkyProfile& profile : SKIES)
        if (profile.name == sky)
            return profile;
    return UNKNOWN_SKY;
}

// Number 1 is row 0, "bg-day", and 10 is row 9, "bg-daybreak-dark".
std::string_view getSkyBGFromNumber(int number) {
    return number >= 1 && number <= NO_OF_SKIES ? SKIES[number - 1].name : std::string_view{};
}

} // namespace Global
