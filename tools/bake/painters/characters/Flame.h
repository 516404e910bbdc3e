#pragma once

// A licking flame, for burning goblins, rockets and thrusters.

#include "bake/Palette.h"

namespace bake {

// Rooted at the bottom. The flame comes back to the same shape as `phase` runs from 0 to 1.
Canvas paintLickingFlame(const Palette& palette, int width, int height, double phase);

} // namespace bake
