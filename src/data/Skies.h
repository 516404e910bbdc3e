#pragma once

#include <cstdint>
#include <string_view>

// The ten skies from noon round to daybreak, and the light that each throws on stars, moon, hills and castle.
struct SkyProfile {
    std::string_view name;
    bool starsVisible = true; // And the moon with them.
    int starMovement = 0;     // How far the stars have wheeled to the right, in pixels.
    std::uint32_t fadedStarColour = 0;
    double maxStarBrightness = 1;
    std::uint32_t moonColour = 0;
    std::uint32_t silhouetteTone = 0;
    std::uint32_t castleHighlightColour = 0;
    double castleBrightness = 0; // Below 0 darkens.
};

namespace Global {

inline constexpr int NO_OF_SKIES = 10;

const SkyProfile& skyProfile(std::string_view sky);

// Empty outside 1 to NO_OF_SKIES.
std::string_view getSkyBGFromNumber(int number);

inline bool starsVisible(std::string_view sky) {
    return skyProfile(sky).starsVisible;
}
inline int getStarMovement(std::string_view sky) {
    return skyProfile(sky).starMovement;
}
inline std::uint32_t getFadedStarColour(std::string_view sky) {
    return skyProfile(sky).fadedStarColour;
}
inline double getMaxStarBrightness(std::string_view sky) {
    return skyProfile(sky).maxStarBrightness;
}
inline std::uint32_t getMoonColour(std::string_view sky) {
    return skyProfile(sky).moonColour;
}
inline std::uint32_t getCastleHighlightColour(std::string_view sky) {
    return skyProfile(sky).castleHighlightColour;
}
inline double getCastleBrightness(std::string_view sky) {
    return skyProfile(sky).castleBrightness;
}

} // namespace Global
