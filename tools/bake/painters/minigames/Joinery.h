#pragma once

// The timber and the table-top clutter that the tavern's games share.

#include "bake/painters/shared/Brush.h"

namespace bake {

// Six tones each, darkest first.
Tones oak();
Tones walnut();

// Flat wood whose grain runs sideways.
Canvas grain(int width, int height, const Tones& tones, unsigned seed);
// A plank with bevelled edges, lit from the upper left. The grain follows its longer side.
Canvas plank(int width, int height, const Tones& tones, unsigned seed);
// Drives evenly spaced nails along the middle of a plank.
void nail(Library& library, Canvas& timber, int count);

// Stands a thing on a surface, with its shadow.
void setDown(Canvas& surface, const Canvas& thing, int centerX, int groundY);
void setDownCoins(Library& library, Canvas& surface, int count, int centerX, int groundY);
// The glow of a flame, which also shows where the picture is clear.
void glow(Canvas& surface, int centerX, int centerY, double radius);

// Scenery is centred on the stage, and is wide enough for the widest.
inline constexpr int SCENERY_WIDTH = 900;
inline constexpr int SCENERY_HEIGHT = 384;
inline constexpr int MIDDLE = SCENERY_WIDTH / 2;

} // namespace bake
