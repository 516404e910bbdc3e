#pragma once

// Trees and bushes. Each stands on the middle of its picture's bottom edge, and takes four tones.

#include "bake/painters/shared/Brush.h"

namespace bake {

enum class Tree { Oak, Pine, Dead, Poplar, Bush };

Canvas paintTree(Tree kind, int height, const Tones& tones, unsigned seed);

} // namespace bake
