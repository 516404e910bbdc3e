/*
 * Turns a middle, a foot, a corner or a wrapped position into the top left corner that
 * Canvas::blit takes; halves are whole-number divisions.
 */
#include "bake/painters/shared/Placing.h"

namespace bake {

void blitAround(Canvas& canvas, const Canvas& source, int centerX, int centerY) {
    canvas.blit(source, centerX - source.width() / 2, centerY - source.height() / 2);
}

void blitStanding(Canvas& canvas, const Canvas& source, int centerX, int groundY) {
    canvas.blit(source, centerX - source.width() / 2, groundY - source.height());
}

void blitCentred(Canvas& canvas, const Canvas& source, int offsetY) {
    canvas.blit(source, (canvas.width() - source.width()) / 2, (canvas.height() - source.height()) / 2 + offsetY);
}

void blitInCorners(Canvas& canvas, const Canvas& ornament, int inset) {
    for (const int x : {inset, canvas.width() - ornament.width() - inset})
        for (const int y : {inset, canvas.height() - ornament.height() - inset})
            canvas.blit(ornament, x, y);
}

int wrapped(int x, int width) {
    // The remainder of a negative x is negative, hence the second round: -3 in 10 gives -3, then
    // 7. The width must be above zero.
    return (x % width + width) % width;
}

void blitWrapped(Canvas& canvas, const Canvas& source, int x, int y) {
    // Three copies close the seam for a picture that reaches less than a full canvas width past
    // either edge.
    for (const int lap : {-1, 0, 1})
        canvas.blit(source, x + lap * canvas.width(), y);
}

void blitStandingWrapped(Canvas& canvas, const Canvas& source, int centerX, int groundY) {
    blitWrapped(canvas, source, centerX - source.width() / 2, groundY - source.height());
}

} // namespace bake
