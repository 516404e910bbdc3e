#pragma once

#include <cstdint>

// 0xRRGGBB.
using Colour = std::uint32_t;
