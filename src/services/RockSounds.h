#pragma once

#include "data/Weapons.h"
#include "services/Audio.h"

// A rock sounds like what it is made of.
namespace Global {

// It hurt a goblin without killing him, and stayed whole.
inline void triggerEnemyHitSFX(std::string_view material) {
    Audio::playSFX(getEnemyHitSFX(material));
}

inline void triggerRockBreakSFX(std::string_view material) {
    Audio::playSFX(getRockBreakSFX(material));
}

} // namespace Global
