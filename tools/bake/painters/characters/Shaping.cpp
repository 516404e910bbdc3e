/*
 * Reshapes and shades flat parts, returning a new canvas each time and leaving the part as it was.
 * Light is worked out from the part's clear surroundings, so lit belongs after the squashing and
 * swinging.
 */
#include "bake/painters/characters/Shaping.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double JOINT_INSET = 2; // From the top of a limb to the point that it turns about.

// Each colour of LIGHTER lies one step up its ramp from the colour at the same place in DARKER.
constexpr std::string_view LIGHTER = "LGgdPpvRrmYyuWw54XxqTBbnCcaIij321";
constexpr std::string_view DARKER = "GgdDpvVrmMyuUw543xqQBbnNcaAijM21K";

} // namespace

Canvas mirrored(const Canvas& half) {
    Canvas whole(2 * half.width(), half.height());
    whole.blit(half, 0, 0, {.flipX = true});
    whole.blit(half, half.width(), 0);
    return whole;
}

Canvas stretched(const Canvas& part, int width, int height) {
    Canvas result(width, height);
    result.shade([&](int x, int y) {
        // Samples at pixel centres: shrinking 4 columns to 2 reads columns 1 and 3.
        return part.get(int((x + 0.5) * part.width() / width), int((y + 0.5) * part.height() / height));
    });
    return result;
}

Canvas swung(const Canvas& limb, int degrees) {
    // Width plus height is more than the distance from the pivot to any corner, so no angle cuts
    // the limb off.
    const int reach = limb.width() + limb.height();
    Canvas result(2 * reach, 2 * reach);
    result.blitRotated(limb, {double(limb.width() / 2), JOINT_INSET}, {double(reach), double(reach)}, degrees);
    return result;
}

Canvas lit(const Canvas& part, const Palette& palette, int depth) {
    const Swap lighten = palette.swap(DARKER, LIGHTER);
    const Swap darken = palette.swap(LIGHTER, DARKER);
    const int rim = std::max(1, depth / 3);
    Canvas result(part.width(), part.height());
    result.shade([&](int x, int y) {
        const auto isOutside = [&](int right, int down) { return part.get(x + right, y + down) == CLEAR; };
        const Colour colour = part.get(x, y);
        // The tests run from the edge inwards. With a depth of 3, a pixel with nothing 1 right and
        // 1 down is darkened twice, and one with nothing 3 right and 2 down once.
        if (depth > 2 && isOutside(rim, rim))
            return darken(darken(colour));
        if (isOutside(depth, (2 * depth + 2) / 3))
            return darken(colour);
        // The highlight lies just inside the upper left edge: at a depth of 3, clear 2 pixels away
        // but not 1.
        const bool catchesLight = isOutside(-depth / 2 - 1, -depth / 2 - 1) && !isOutside(-rim, -rim);
        return catchesLight ? lighten(colour) : colour;
    });
    return result;
}

} // namespace bake
