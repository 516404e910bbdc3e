#pragma once

// The tones of a material, and the strokes that any painter may need: billows, washes and lamplight.

#include "bake/Painter.h"
#include "bake/painters/shared/Placing.h"

namespace bake {

// What shadows and lights lean to.
inline constexpr Colour SHADOW = rgb(0x1b1426);
inline constexpr Colour SUNLIGHT = rgb(0xfff2c0);

// The tones of one material, darkest first.
struct Tones {
    Tones(std::initializer_list<std::uint32_t> hexes);
    explicit Tones(std::vector<Colour> list) : colours(std::move(list)) {}

    // A level beyond either end gives that end.
    Colour operator[](int level) const;
    // Flat bands from the first tone at 0 to the last at 1. `seam` is the share of each band that is dithered.
    Colour banded(int x, int y, double amount, double seam = 0.5) const;
    // The same range, with each step from one tone to the next cut into `parts`.
    Tones subdivided(int parts) const;

    std::vector<Colour> colours;
};

// One ball of a cloud, a treetop or a blast.
struct Puff {
    double x, y, radius;
};

// Lays the puffs down in order, each lit from the upper left. `roughness` frays edges and tones by that many pixels.
void paintPuffs(Canvas& canvas, const std::vector<Puff>& puffs, const Tones& tones, double roughness = 0);

// Moves what is visible in the area towards a colour.
void wash(Canvas& canvas, int x, int y, int width, int height, Colour colour, double amount);
// Rings of lamplight on what is already there.
void castLight(Canvas& canvas, int x, int y, double radius, Colour colour);

} // namespace bake
