#pragma once

// Grain for painters: dithering, random numbers and noise. All of it gives the same pictures on every machine.

#include "bake/Colour.h"

#include <span>

namespace bake {

// Whether this pixel is among the `amount` (0 to 1) that a 4 x 4 ordered dither covers.
bool dithered(int x, int y, double amount);
// The pixel of a dithered gradient through the ramp, from its first colour at 0 to its last at 1.
Colour dither(std::span<const Colour> ramp, int x, int y, double amount);

// From 0 up to 1, unrelated from one pixel to the next.
double hashNoise(int x, int y, unsigned seed);
// From 0 up to 1, with hills about one unit apart. Repeats every `periodX` units unless that is 0, for tiles.
double valueNoise(double x, double y, unsigned seed, int periodX = 0);
// Layers of value noise, each twice as fine and half as strong as the last.
double fractalNoise(double x, double y, unsigned seed, int octaves, int periodX = 0);

class Rng {
public:
    explicit Rng(unsigned seed) : _seed(seed) {}

    // From 0 up to 1.
    double next() { return hashNoise(_draws++, 0, _seed); }
    double real(double low, double high) { return low + (high - low) * next(); }
    // Both ends can come up.
    int between(int low, int high) { return low + int((high - low + 1) * next()); }
    bool chance(double odds) { return next() < odds; }

private:
    unsigned _seed;
    int _draws = 0;
};

} // namespace bake
