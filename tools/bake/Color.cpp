/*
 * Fades, blends, tints and swaps single 8-bit pixels. The fractional blends go through between,
 * and Swap uses faded to carry a pixel's opacity over to its new colour.
 */
#include "bake/Color.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Adding 0.5 before the cast rounds to the nearest value: from 0 to 255 at 0.5 gives 127.5, stored
// as 128.
std::uint8_t between(int from, int to, double amount) {
    return std::uint8_t(from + (to - from) * std::clamp(amount, 0.0, 1.0) + 0.5);
}

} // namespace

Color Color::faded(double opacity) const {
    return {r, g, b, between(0, a, opacity)};
}

Color Color::over(Color below) const {
    if (!visible())
        return below;
    if (a == 255 || !below.visible())
        return *this;
    const double alpha = a + below.a * (255 - a) / 255.0;
    // The upper colour's share is its part of the joint alpha, which keeps the result straight.
    // The alpha that mix works out is replaced on the next step.
    Color result = mix(below, *this, a / alpha);
    result.a = std::uint8_t(std::lround(alpha));
    return result;
}

Color mix(Color from, Color to, double amount) {
    return {between(from.r, to.r, amount), between(from.g, to.g, amount), between(from.b, to.b, amount),
            between(from.a, to.a, amount)};
}

Color multiplied(Color color, Color tint) {
    const auto product = [](int a, int b) { return std::uint8_t(a * b / 255); };
    return {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b), color.a};
}

Color Swap::operator()(Color color) const {
    if (color.visible())
        for (const auto& [from, to] : pairs)
            if (from.r == color.r && from.g == color.g && from.b == color.b)
                return to.faded(color.a / 255.0);
    return color;
}

} // namespace bake
