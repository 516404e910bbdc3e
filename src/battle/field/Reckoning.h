#pragma once

#include "data/Draws.h"
#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"

// The small sums that all the battle's rules share.

inline Point wholePixels(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

inline int wholeDistance(Point from, Point to) {
    return toInt((to - from).length());
}
