#pragma once

// What is done to the parts of large figures, which are drawn flat so that they can be squashed and swung before the
// light falls on them.

#include "bake/Palette.h"

namespace bake {

// The whole of a symmetrical part, from its right half.
Canvas mirrored(const Canvas& half);
Canvas stretched(const Canvas& part, int width, int height);
// Turns a hanging limb clockwise about its top end, which comes to lie in the middle of the result.
Canvas swung(const Canvas& limb, int degrees);
// Lights a part from the upper left. `depth` is the width of its shadow in pixels.
Canvas lit(const Canvas& part, const Palette& palette, int depth);

} // namespace bake
