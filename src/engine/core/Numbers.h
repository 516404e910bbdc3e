#pragma once

#include <cmath>
#include <limits>

// Cuts a real toward zero. Unlike a cast it is defined for every value: NaN gives 0 and the rest saturates.
inline int toInt(double value) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0;
    return value <= lowest ? lowest : value >= highest ? highest : static_cast<int>(value);
}

// A sum that stops at the ends of int, for counts that a save file may have put anywhere.
inline int saturatingAdd(int a, int b) {
    return toInt(static_cast<double>(a) + b);
}
