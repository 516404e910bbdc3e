#pragma once

// Ways to lay one picture on another, other than by its top left corner.

#include "bake/Canvas.h"

namespace bake {

// By its middle; by the middle of its foot; in the middle of the canvas.
void blitAround(Canvas& canvas, const Canvas& source, int centerX, int centerY);
void blitStanding(Canvas& canvas, const Canvas& source, int centerX, int groundY);
void blitCentred(Canvas& canvas, const Canvas& source, int offsetY = 0);
// Lays the ornament `inset` pixels inside each corner.
void blitInCorners(Canvas& canvas, const Canvas& ornament, int inset);

// For pictures that repeat sideways: what leaves by one edge comes back by the other.
int wrapped(int x, int width);
void blitWrapped(Canvas& canvas, const Canvas& source, int x, int y);
void blitStandingWrapped(Canvas& canvas, const Canvas& source, int centerX, int groundY);

} // namespace bake
