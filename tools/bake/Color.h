#pragma once

// A pixel, and a palette swap that turns some colours into others.

#include <cstdint>
#include <utility>
#include <vector>

namespace bake {

// Alpha is straight, not premultiplied.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool visible() const { return a != 0; }
    // Opacity runs from 0 to 1, and multiplies the colour's own.
    Color faded(double opacity) const;
    Color over(Color below) const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color CLEAR{};
inline constexpr Color WHITE{255, 255, 255, 255};

constexpr Color rgb(std::uint32_t hex) {
    return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

// Gives `from` at 0 and `to` at 1.
Color mix(Color from, Color to, double amount);
// As the game tints a picture. The opacity is kept.
Color multiplied(Color color, Color tint);

// All pairs apply at once, so two colours can trade places. A pixel keeps its opacity.
struct Swap {
    std::vector<std::pair<Color, Color>> pairs;

    Color operator()(Color color) const;
};

} // namespace bake
