#pragma once

#include "data/Maths.h"
#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <iterator>

// The small sums and draws that all the battle's rules share.

inline Point wholePixels(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

inline int wholeDistance(Point from, Point to) {
    return toInt((to - from).length());
}

inline bool coinToss() {
    return Random::next() < 0.5;
}

inline bool chance(double probability) {
    return Random::next() <= probability;
}

template <class Number>
Number drawBetween(std::pair<Number, Number> bounds) {
    return Global::randomNumber(bounds.first, bounds.second);
}

// Of a list that is not empty.
template <class List>
decltype(auto) drawFrom(const List& list) {
    return list[Global::randomNumber(0, static_cast<int>(std::size(list)) - 1)];
}
