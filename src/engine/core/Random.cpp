/*
 * Scales the top 53 bits of each 64-bit Mersenne Twister draw to a real.
 */
#include "engine/core/Random.h"

#include <random>

namespace {
std::mt19937_64 generator;
} // namespace

void Random::seed(std::uint64_t value) {
    generator.seed(value);
}

double Random::next() {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and never rounds up to 1.
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}
