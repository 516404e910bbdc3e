#pragma once

// What castles are built of. Every surface repeats sideways, and takes six tones, of which the darkest is the joint.

#include "bake/painters/shared/Brush.h"

namespace bake {

struct Bond {
    int courseHeight, shortestBlock, longestBlock;
    double wear; // From 0, fresh from the mason, to 1.
};

Canvas coursedStone(int width, int height, const Tones& tones, const Bond& bond, unsigned seed);
// Unshaped stones, about `size` pixels high.
Canvas fieldstone(int width, int height, const Tones& tones, int size, unsigned seed);
// Upright logs, sharpened at the top.
Canvas stockade(int width, int height, const Tones& tones, int logWidth, unsigned seed);
// Boards that lie on their sides.
Canvas boards(int width, int height, const Tones& tones, int boardHeight, unsigned seed);

// Lays on a piece that stands out from the surface, with the shadow that it throws.
void mount(Canvas& surface, const Canvas& piece, int x, int y);
// A band of dressed stone right across the surface.
void addLedge(Canvas& surface, int y, int height, const Tones& tones);
// A row of brackets, to hold up a ledge that ends at `y`.
void addCorbels(Canvas& surface, int y, int spacing, const Tones& tones);
// Cuts a gap in the top every `spacing` pixels, the first at `firstGap`, and caps the teeth between.
void crenellate(Canvas& surface, int firstGap, int gapWidth, int spacing, int depth, const Tones& tones);
// Lights an upright surface from the left, as if it were round.
void roundOff(Canvas& surface);

enum class Arch { Round, Pointed, Square, Shouldered };

Canvas archShape(int width, int height, Arch arch);
// A border of wedge stones, with nothing inside.
Canvas archFrame(int width, int height, Arch arch, int thickness, const Tones& tones);

} // namespace bake
