#pragma once

// A pixel, and a palette swap that turns some colours into others.

#include <cstdint>
#include <utility>
#include <vector>

namespace bake {

// Alpha is straight, not premultiplied.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool visible() const { return a != 0; }
    // Opacity runs from 0 to 1, and multiplies the colour's own.
    Colour faded(double opacity) const;
    Colour over(Colour below) const;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour CLEAR{};
inline constexpr Colour WHITE{255, 255, 255, 255};

constexpr Colour rgb(std::uint32_t hex) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

// Gives `from` at 0 and `to` at 1.
Colour mix(Colour from, Colour to, double amount);
// As the game tints a picture. The opacity is kept.
Colour multiplied(Colour colour, Colour tint);

// All pairs apply at once, so two colours can trade places. A pixel keeps its opacity.
struct Swap {
    std::vector<std::pair<Colour, Colour>> pairs;

    Colour operator()(Colour colour) const;
};

} // namespace bake
