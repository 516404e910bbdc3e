/*
 * Derives grain from pixel positions and a seed alone, with no stored state. hashNoise scrambles
 * whole coordinates, valueNoise eases between the hashes at four grid corners, and fractalNoise
 * sums layers of that; dithering uses a fixed threshold table instead.
 */
#include "bake/Noise.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

double ease(double from, double to, double amount) {
    return from + (to - from) * amount * amount * (3 - 2 * amount);
}

} // namespace

bool dithered(int x, int y, double amount) {
    // At 0.5, 8 > threshold + 0.5 holds for thresholds 0 to 7, half the pixels; 0 covers none and
    // 1 all.
    return amount * 16 > BAYER[y & 3][x & 3] + 0.5;
}

Colour dither(std::span<const Colour> ramp, int x, int y, double amount) {
    const double along = std::clamp(amount, 0.0, 1.0) * double(ramp.size() - 1);
    const int step = int(along);
    // At 1, `along - step` is 0 and nothing is dithered, so the index stops at the last colour.
    // The ramp must not be empty.
    return ramp[step + dithered(x, y, along - step)];
}

double hashNoise(int x, int y, unsigned seed) {
    return scramble(unsigned(x) + scramble(unsigned(y) + scramble(seed + 0x9e3779b9u))) / 4294967296.0;
}

double valueNoise(double x, double y, unsigned seed, int periodX) {
    const int left = int(std::floor(x)), top = int(std::floor(y));
    // C++ remainders can be negative, so column -1 with period 4 becomes 3.
    const auto wrapped = [&](int column) { return periodX ? (column % periodX + periodX) % periodX : column; };
    const auto along = [&](int row) {
        return ease(hashNoise(wrapped(left), row, seed), hashNoise(wrapped(left + 1), row, seed), x - left);
    };
    return ease(along(top), along(top + 1), y - top);
}

double fractalNoise(double x, double y, unsigned seed, int octaves, int periodX) {
    double sum = 0, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int fineness = 1 << octave;
        // The period grows with the fineness, so each layer repeats over the same distance.
        sum += valueNoise(x * fineness, y * fineness, seed + octave, periodX * fineness) / fineness;
        weights += 1.0 / fineness;
    }
    return sum / weights;
}

} // namespace bake
