#pragma once

#include <string>
#include <utility>
#include <vector>

// The compound values that several documents use.

// Two numbers that a document joins with a comma: the bounds of a draw, or a width and a height.
using IntPair = std::pair<int, int>;
using RealPair = std::pair<double, double>;

// The pieces that something bursts into.
struct DebrisRow {
    int number = 0;
    std::string type;
    IntPair xPower; // In hundredths of an impulse unit; negative is left or up.
    IntPair yPower;
    std::vector<int> sizes; // Each piece draws one, and one of no size is not thrown.
};

struct BlastRow {
    int radius = 0;
    double power = 0;
    int hitStrength = 0;
    int stunTime = 0; // Seconds.
};
