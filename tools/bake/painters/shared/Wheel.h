#pragma once

// A wheel of the stagecoach, on its axle or flying off it.

#include "bake/painters/shared/Brush.h"

namespace bake {

// A `turn` of 1 brings each spoke to where the next one was.
Canvas paintWheel(const Palette& palette, int size, double turn = 0);

} // namespace bake
