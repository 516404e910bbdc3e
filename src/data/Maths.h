#pragma once

#include <string_view>
#include <vector>

// Dice, angles and distances. Stage y grows downward, so a positive angle points below the horizontal.
namespace Global {

// A whole number from a to b, both included. With the bounds reversed it lies strictly between them instead.
int randomNumber(int a = 0, int b = 1);
// The same draw for bounds that need not be whole: a plus a whole number.
double randomNumber(double a, double b);
inline double randomNumber(int a, double b) {
    return randomNumber(static_cast<double>(a), b);
}
inline double randomNumber(double a, int b) {
    return randomNumber(a, static_cast<double>(b));
}

void shuffleIntVector(std::vector<int>& list);

double getRadians(double degrees);
double getAngle(double x1, double y1, double x2, double y2);
double getDistance(double x1, double y1, double x2, double y2);

constexpr bool isOddNumber(int number) {
    return number % 2 != 0;
}

// Shields for a won level, from 1 up.
inline constexpr int BEST_RATING = 3;
int getRating(int flagsAtStart, int flagsLost);

// Empty for a number that is not on a die.
std::string_view diceGetSymbolFromNumber(int number);

} // namespace Global
