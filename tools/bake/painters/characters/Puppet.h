#pragma once

// Draws a character in one frame of a clip, layer by layer, and outlines it.

#include "bake/Library.h"
#include "bake/painters/characters/Rig.h"

namespace bake {

// Frames count from 0.
Canvas posePuppet(Library& library, const Outfit& outfit, const Clip& clip, int frame);

} // namespace bake
