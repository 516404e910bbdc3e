/*
 * Gives callers single numbers and texts from the tables of InitData.h, each through one row
 * getter. There is one crossbow row and one archer row, so those queries take no id; blessings and
 * debris are found by theirs.
 */
#pragma once

#include "data/InitData.h"

// Single facts about the defenders, a blessing or a kind of debris.
namespace Global {

inline int getCrossbowCharge() {
    return crossbowRow().recharge;
}
inline int getCrossbowStrength() {
    return crossbowRow().strength;
}
inline int getCrossbowLife() {
    return crossbowRow().life;
}

inline int getArcherCharge() {
    return archerRow().recharge;
}
inline int getArcherStrength() {
    return archerRow().strength;
}
inline int getArcherLife() {
    return archerRow().life;
}

inline int getBlessingTimer(std::string_view id) {
    return blessing(id).timer;
}
// An unknown id gives 0, not 1, so the result is then no neutral factor.
inline int getBlessingNewMultiplier(std::string_view id) {
    return blessing(id).newMultiplier;
}
inline const std::string& getBlessingText(std::string_view id) {
    return blessing(id).text;
}

inline double getParticleDensity(std::string_view id) {
    return particle(id).density;
}
inline double getParticleElasticity(std::string_view id) {
    return particle(id).elasticity;
}
inline int getParticleMaxBounce(std::string_view id) {
    return particle(id).maxBounce;
}

} // namespace Global
