/*
 * Chooses a particle's texture by type and size, with green blood unless the settings ask for red.
 */
#include "widgets/Particle.h"

#include "data/BattleWords.h"
#include "services/Settings.h"

namespace {

std::string textureName(std::string_view type, int size) {
    if (type == Global::PARTICLE_BLOOD && !Settings::bloodRed())
        type = Global::PARTICLE_BLOODGREEN;
    return "particles/particle-" + std::string(type) + "-" + std::to_string(size);
}

} // namespace

Particle::Particle(std::string_view type, int size) : Image(textureName(type, size)) {
    // Integer division keeps the pivot whole: a size of 5 gives 2.
    const int half = size / 2;
    setPivot(half, half);
    setSmoothing(true);
}
