/*
 * Works on one pixel at a time: over layers it on another through mix, multiplied tints it, and
 * Swap looks it up among its pairs.
 */
#include "bake/Colour.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

std::uint8_t between(int from, int to, double amount) {
    return std::uint8_t(from + (to - from) * std::clamp(amount, 0.0, 1.0) + 0.5);
}

} // namespace

Colour Colour::faded(double opacity) const {
    return {r, g, b, between(0, a, opacity)};
}

Colour Colour::over(Colour below) const {
    if (!visible())
        return below;
    if (a == 255 || !below.visible())
        return *this;
    // The lower pixel counts only as far as the upper one lets it through: 128 over 128 gives
    // about 191.7, stored as 192.
    const double alpha = a + below.a * (255 - a) / 255.0;
    Colour result = mix(below, *this, a / alpha);
    result.a = std::uint8_t(std::lround(alpha));
    return result;
}

Colour mix(Colour from, Colour to, double amount) {
    return {between(from.r, to.r, amount), between(from.g, to.g, amount), between(from.b, to.b, amount),
            between(from.a, to.a, amount)};
}

Colour multiplied(Colour colour, Colour tint) {
    // Division drops the fraction, so 128 by 128 gives 64, while 255 in the tint leaves a channel
    // unchanged.
    const auto product = [](int a, int b) { return std::uint8_t(a * b / 255); };
    return {product(colour.r, tint.r), product(colour.g, tint.g), product(colour.b, tint.b), colour.a};
}

// The first pair with the same red, green and blue wins; the alpha of `from` is not compared.
Colour Swap::operator()(Colour colour) const {
    if (colour.visible())
        for (const auto& [from, to] : pairs)
            if (from.r == colour.r && from.g == colour.g && from.b == colour.b)
                return to.faded(colour.a / 255.0);
    return colour;
}

} // namespace bake
