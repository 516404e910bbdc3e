#pragma once

#include "data/Maths.h"
#include "data/Tuning.h"
#include "data/Values.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <iterator>
#include <utility>

// The ways in which the rules leave a thing to luck. Each takes one random number.

inline bool coinToss() {
    return Random::next() < 0.5;
}

inline int drawSign() {
    return coinToss() ? 1 : -1;
}

inline bool chance(double probability) {
    return Random::next() <= probability;
}

template <class Number>
Number drawBetween(std::pair<Number, Number> bounds) {
    return Global::randomNumber(bounds.first, bounds.second);
}

// The bounds are in hundredths.
inline double drawHundredths(IntPair bounds) {
    return drawBetween(bounds) / 100.0;
}

// A time in frames, between bounds in hundredths of a second. The second cuts it to whole seconds.
inline int drawFrames(IntPair bounds) {
    return Global::STAGE_FPS * drawBetween(bounds) / 100;
}
inline int drawWholeSeconds(IntPair bounds) {
    return drawBetween(bounds) / 100 * Global::STAGE_FPS;
}

// A whole number of pixels from the area's corner, its edges included. This one takes two numbers: x, then y.
inline Point drawPointIn(const Rect& area) {
    const double x = Global::randomNumber(area.x, area.right());
    return {x, Global::randomNumber(area.y, area.bottom())};
}

// Of a list that is not empty.
template <class List>
decltype(auto) drawFrom(const List& list) {
    return list[Global::randomNumber(0, static_cast<int>(std::size(list)) - 1)];
}

// The side of one piece of debris; 0, a piece that is not thrown, when the row names no size.
inline int drawSize(const DebrisRow& debris) {
    return debris.sizes.empty() ? 0 : drawFrom(debris.sizes);
}
