/*
 * Draws its life from the gem's own range, and centres its pivot once the picture gives it a size.
 */
#include "battle/elements/Gem.h"

#include "data/Tuning.h"
#include "engine/display/Image.h"

Gem::Gem() : Pickup(Global::GEM_MIN_LIFE, Global::GEM_MAX_LIFE) {}

void Gem::_init() {
    add<Image>("game/gem");
    centrePivot();
}
