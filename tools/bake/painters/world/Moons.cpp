// The moon in its ten phases, and its glow. Both are white, for the sky to tint.

#include "bake/painters/shared/Brush.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int MOON_PHASES = 10;
constexpr int MOON_RADIUS = 22;
constexpr int GLOW_RADIUS = 56;

// How squarely the sun falls on a point of the moon's face, given in radii from its middle. Below 0 is night.
double sunlight(double x, double y, double sunAngle) {
    const double towardsUs = std::sqrt(std::max(0.0, 1 - x * x - y * y));
    return (x * 0.94 + y * 0.34) * std::sin(sunAngle) - towardsUs * std::cos(sunAngle);
}

Canvas moon(double sunAngle) {
    constexpr Puff CRATERS[] = {{13, 13, 4.2}, {30, 27, 5.2}, {17, 33, 3.2}, {29, 10, 2.6},
                                {7, 24, 2.4},  {38, 18, 2.2}, {27, 38, 2.1}, {21, 21, 1.8}};
    const Tones tones{0xb4b4c0, 0xcacad4, 0xe4e4e6, 0xfafaf6, 0xffffff};
    Canvas picture(2 * MOON_RADIUS, 2 * MOON_RADIUS);
    picture.shade([&](int x, int y) {
        const double u = (x + 0.5) / MOON_RADIUS - 1, v = (y + 0.5) / MOON_RADIUS - 1;
        if (u * u + v * v > 1)
            return CLEAR;
        int level = valueNoise(x / 8.0, y / 7.0, 4) > 0.58 ? 2 : 3;
        for (const Puff& crater : CRATERS) {
            const double dx = x + 0.5 - crater.x, dy = y + 0.5 - crater.y;
            if (std::hypot(dx, dy) < crater.radius)
                level = std::hypot(dx - 1, dy - 1) < crater.radius ? 2 : 1;
            else if (std::hypot(dx - 1, dy - 1) < crater.radius)
                level = 4;
        }
        const double lit = sunlight(u, v, sunAngle);
        if (!dithered(x, y, std::clamp(lit * 9 + 0.5, 0.0, 1.0)))
            return WHITE.faded(0.03 * level);
        return tones[level - (lit < 0.1)];
    });
    return picture;
}

Canvas moonGlow(double sunAngle) {
    const double strength = 0.1 + 0.07 * (1 - std::cos(sunAngle));
    const Tones rings({CLEAR, WHITE.faded(strength * 0.2), WHITE.faded(strength * 0.5), WHITE.faded(strength)});
    Canvas glow(2 * GLOW_RADIUS, 2 * GLOW_RADIUS);
    glow.shade([&](int x, int y) {
        const double dx = x + 0.5 - GLOW_RADIUS, dy = y + 0.5 - GLOW_RADIUS;
        if (std::hypot(dx, dy) < MOON_RADIUS)
            return rings[1];
        const double distance = std::hypot(dx - 6 * std::sin(sunAngle), dy - 2 * std::sin(sunAngle));
        return rings.banded(x, y, (GLOW_RADIUS - 4 - distance) / (GLOW_RADIUS - 4 - MOON_RADIUS));
    });
    return glow;
}

// It waxes to the full as it climbs, half way through the campaign, and wanes as it sinks.
void paintMoons(Library& library) {
    for (int phase = 1; phase <= MOON_PHASES; ++phase) {
        const double sunAngle = PI + (phase - 5.5) * 0.5;
        const std::string name = "environments/moon" + std::to_string(phase);
        library.add(name, moon(sunAngle));
        library.add(name + "-glow", moonGlow(sunAngle));
    }
}

const RegisterPainter MOONS(paintMoons);

} // namespace
} // namespace bake
