#pragma once

#include <cstdint>

// The game's one source of chance. The same seed gives the same draws with every compiler and library.
namespace Random {

void seed(std::uint64_t value);

// A uniform real in [0, 1).
double next();

} // namespace Random
