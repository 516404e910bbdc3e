#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

// Between the game's pixels and Box2D's metres. At this scale the fastest die stays under Box2D's speed limit.
namespace physics {

inline constexpr double PIXELS_PER_METRE = 50;
inline constexpr double SQUARE_PIXELS_PER_SQUARE_METRE = PIXELS_PER_METRE * PIXELS_PER_METRE;

inline float toMetres(double pixels) {
    return static_cast<float>(pixels / PIXELS_PER_METRE);
}

inline b2Vec2 toMetres(Point pixels) {
    return {toMetres(pixels.x), toMetres(pixels.y)};
}

inline Point toPixels(b2Vec2 metres) {
    return {metres.x * PIXELS_PER_METRE, metres.y * PIXELS_PER_METRE};
}

} // namespace physics
