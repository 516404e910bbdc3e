#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string_view>

// Rigid bodies in the game's own units: pixels, seconds and radians. Mass is density x area in px² / 1000, and an
// impulse is mass x px/s.
namespace physics {

struct Material {
    double density = 1;
    // A contact takes the mean of its two elasticities, held within 0 to 1.
    double elasticity = 0;
    double friction = 1;
    // Slows a circle that rolls: 5 lets a rock run on for a few seconds, 20 stops it twice as soon.
    double rollingFriction = 0;
};

// Two shapes collide only when the group of each has a bit in common with the mask of the other.
struct Filter {
    static constexpr std::uint16_t ALL = 0xFFFF;

    std::uint16_t group = 1;
    std::uint16_t mask = ALL;
};

// A circle or a rectangle, in its body's coordinates.
struct Outline {
    static Outline circle(double radius, Point centre = {}) {
        return {true, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
    }
    static Outline rect(double x, double y, double width, double height) { return {false, {x, y, width, height}}; }
    // Centred on the body.
    static Outline box(double width, double height) { return rect(-width / 2, -height / 2, width, height); }

    bool round = false;
    Rect bounds;
};

struct Shape {
    Outline outline;
    Material material;
    Filter filter;
    // A constant by which collision rules tell a body's shapes apart.
    std::string_view type;
};

} // namespace physics
