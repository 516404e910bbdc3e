#include "bake/painters/characters/Flame.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double TURN = 2 * PI;

// Three overlapping tongues, each swaying out of step with the others. Lengths are fractions of the flame's size.
struct Tongue {
    double offset, girth, reach, lag;
};
constexpr Tongue TONGUES[] = {{0, 0.9, 1, 0}, {-0.6, 0.5, 0.78, 0.35}, {0.6, 0.5, 0.7, 0.7}};

// `across` runs from -1 to 1, and `up` from 0 to 1. Gives 1 in the heart of the tongue, and 0 or less outside it.
double heat(const Tongue& tongue, double across, double up, double phase) {
    const double along = up / (tongue.reach * (0.9 + 0.1 * std::sin(TURN * (phase + tongue.lag))));
    if (along >= 1)
        return 0;
    const double spine = tongue.offset * std::min(1.0, 0.3 + 1.6 * along) +
                         0.26 * along * std::sin(TURN * (1.4 * along - phase + tongue.lag));
    const double radius = tongue.girth * std::sin(PI * std::pow(0.05 + 0.95 * along, 0.6));
    return (radius - std::abs(across - spine)) * (1.3 - 0.5 * along);
}

} // namespace

Canvas paintLickingFlame(const Palette& palette, int width, int height, double phase) {
    const auto ramp = palette.ramp("roOyYY");
    Canvas flame(width, height);
    flame.shade([&](int x, int y) {
        double hottest = 0;
        for (const Tongue& tongue : TONGUES)
            hottest = std::max(hottest, heat(tongue, (2.0 * x + 1) / width - 1, 1 - (y + 0.5) / height, phase));
        return hottest > 0 ? ramp[std::min(ramp.size() - 1, std::size_t(hottest * 7))] : CLEAR;
    });
    return flame;
}

} // namespace bake
