#pragma once

#include "data/Maths.h"
#include "engine/core/Random.h"

#include <iterator>
#include <utility>

// The ways in which the rules leave a thing to luck. Each takes one random number.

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
