#pragma once

// Pictures as PNG files. The rows are left unfiltered, which SDL's writer cannot do: pixel art packs a
// third smaller that way, and the game decodes it more than twice as fast.

#include "bake/Canvas.h"

#include <string>

namespace bake {

std::string encodePng(const Canvas& canvas);

} // namespace bake
