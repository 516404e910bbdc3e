/*
 * Tests each pixel by its distance from the hub, from the rim inward, so the spokes fill only what
 * rim and hub leave; the clear outermost pixel leaves room for the outline added last.
 */
#include "bake/painters/shared/Wheel.h"

#include <cmath>

namespace bake {

Canvas paintWheel(const Palette& palette, int size, double turn) {
    constexpr int SPOKES = 8;
    const double radius = size / 2.0;
    Canvas picture(size, size);
    picture.shade([&](int x, int y) {
        const double dx = x + 0.5 - radius, dy = y + 0.5 - radius, out = std::hypot(dx, dy);
        const bool lit = dx + dy < 0;
        if (out > radius - 1)
            return CLEAR;
        if (out > radius - 2.2)
            return palette[lit ? 'x' : 'q'];
        if (out > radius - 4.4)
            return palette[lit ? 'B' : 'b'];
        if (out < 3.2)
            return palette[out < 1.2 ? 'n' : lit ? 'y' : 'u'];
        // The signed angle to the nearest spoke, times the distance out, is a width in pixels, so
        // spokes do not widen outward.
        const double offSpoke = std::remainder(std::atan2(dy, dx) - turn * 2 * PI / SPOKES, 2 * PI / SPOKES) * out;
        return std::abs(offSpoke) < 0.9 ? palette[offSpoke < 0 ? 'T' : 'B'] : CLEAR;
    });
    picture.outline(SHADOW);
    return picture;
}

} // namespace bake
