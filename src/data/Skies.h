#pragma once

#include "engine/core/Colour.h"

#include <string_view>

// The ten skies from noon round to daybreak, and the light that each throws on stars, moon, hills and castle.
struct SkyProfile {
    std::string_view name;
    bool starsVisible = true; // And the moon with them.
    int starMovement = 0;     // How far the stars have wheeled to the right, in pixels.
    Colour fadedStarColour = 0;
    double maxStarBrightness = 1;
    Colour moonColour = 0;
    Colour silhouetteTone = 0;
    Colour castleHighlightColour = 0;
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
inline Colour getFadedStarColour(std::string_view sky) {
    return skyProfile(sky).fadedStarColour;
}
inline double getMaxStarBrightness(std::string_view sky) {
    return skyProfile(sky).maxStarBrightness;
}
inline Colour getMoonColour(std::string_view sky) {
    return skyProfile(sky).moonColour;
}
inline Colour getCastleHighlightColour(std::string_view sky) {
    return skyProfile(sky).castleHighlightColour;
}
inline double getCastleBrightness(std::string_view sky) {
    return skyProfile(sky).castleBrightness;
}

} // namespace Global
