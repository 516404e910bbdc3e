/*
 * Small stateless helpers for chance, geometry and scoring, apart from the random source that the
 * draws advance. Both the integer draw and the shuffle end in the double version of randomNumber.
 */
#include "data/Maths.h"

#include "data/ScreenWords.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <numbers>
#include <utility>

namespace Global {

int randomNumber(int a, int b) {
    return toInt(randomNumber(static_cast<double>(a), static_cast<double>(b)));
}

double randomNumber(double a, double b) {
    // For 1 to 6, a draw of 0.5 gives floor(0.5 * 6) + 1 = 4. The added 1 is what makes the upper
    // bound reachable.
    return std::floor(Random::next() * (1 + b - a)) + a;
}

void shuffleIntVector(std::vector<int>& list) {
    const int last = static_cast<int>(list.size()) - 1;
    for (int i = last; i > 0; --i)
        std::swap(list[i], list[randomNumber(0, last)]);
}

double getRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// In radians, seen from the first point towards the second.
double getAngle(double x1, double y1, double x2, double y2) {
    return std::atan2(y2 - y1, x2 - x1);
}

double getDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

int getRating(int flagsAtStart, int flagsLost) {
    if (flagsLost == 0)
        return BEST_RATING;
    // Exactly half is not enough: of 6 flags, losing 2 rates 2 and losing 3 rates 1.
    const bool keptOverHalf = 2.0 * flagsLost < flagsAtStart;
    return keptOverHalf ? 2 : 1;
}

std::string_view diceGetSymbolFromNumber(int number) {
    // The order decides which number shows which face: 3 is the heart.
    constexpr std::string_view faces[] = {SYM_LEAF, SYM_FLOWER, SYM_HEART, SYM_SHIELD, SYM_CHALICE, SYM_STAR};
    return number >= 1 && number <= std::ssize(faces) ? faces[number - 1] : std::string_view{};
}

} // namespace Global
