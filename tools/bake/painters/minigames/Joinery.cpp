/*
 * Builds timber pixel by pixel from noise, and sets small things on a finished picture with their
 * shadow and light. A plank starts as flat grain, is bevelled by each pixel's distance from the
 * edges, and can then take nails. Ramps are read by position: the grain uses tones 2 to 4, and the
 * bevel adds 0, 1 and 5. The other functions change the surface they are given, so callers have to
 * paint from back to front.
 */
#include "bake/painters/minigames/Joinery.h"

#include <cmath>

namespace bake {

Tones oak() {
    return {0x35201c, 0x7a4a2c, 0x9c6a3c, 0xb07a46, 0xc08c52, 0xe6bc7e};
}

Tones walnut() {
    return {0x1f1218, 0x40241f, 0x57321f, 0x663b25, 0x74462b, 0xa06c40};
}

Canvas grain(int width, int height, const Tones& tones, unsigned seed) {
    Canvas wood(width, height);
    wood.shade([&](int x, int y) {
        // Growth rings, cut at a shallow slant.
        const double rings = y / 4.5 + 3.2 * fractalNoise(x / 90.0, y / 14.0, seed, 2);
        // A ring is about 4.5 rows high, so the 0.22 below makes a dark line about one row thick.
        // The ring's number feeds the next noise, which breaks each line at places of its own.
        const double within = rings - std::floor(rings);
        if (within < 0.22 && valueNoise(x / 14.0, std::floor(rings), seed + 1) > 0.25)
            return tones[2];
        return tones[within > 0.7 && valueNoise(x / 25.0, std::floor(rings), seed + 2) > 0.45 ? 4 : 3];
    });
    return wood;
}

Canvas plank(int width, int height, const Tones& tones, unsigned seed) {
    Canvas wood = width >= height ? grain(width, height, tones, seed)
                                  : grain(height, width, tones, seed).transformed({.turns = 1});
    wood.shade([&](int x, int y) {
        const int fromLitEdge = std::min(x, y), fromDarkEdge = std::min(width - 1 - x, height - 1 - y);
        if (fromLitEdge == 0 || fromDarkEdge == 0)
            return tones[0];
        return fromDarkEdge == 1 ? tones[1] : fromLitEdge == 1 ? tones[5] : wood.get(x, y);
    });
    return wood;
}

void nail(Library& library, Canvas& timber, int count) {
    const int length = std::max(timber.width(), timber.height());
    const int middle = std::min(timber.width(), timber.height()) / 2;
    for (int i = 0; i < count; ++i) {
        // `count` must be at least 2, because the nails span count - 1 gaps. On a 349 by 10 plank,
        // 7 nails land at 5, 61, 118 and so on up to 344.
        const int along = middle + i * (length - 2 * middle) / (count - 1);
        const bool lying = timber.width() == length;
        blitAround(timber, library.get("tavern/nail"), lying ? along : middle, lying ? middle : along);
    }
}

void setDown(Canvas& surface, const Canvas& thing, int centerX, int groundY) {
    Canvas shadow(thing.width() + 4, thing.width() / 3 + 2);
    shadow.ellipse(shadow.width() / 2.0, shadow.height() / 2.0, shadow.width() / 2.0, shadow.height() / 2.0,
                   SHADOW.faded(0.4));
    blitStanding(surface, shadow, centerX + 2, groundY + 3);
    blitStanding(surface, thing, centerX, groundY);
}

void setDownCoins(Library& library, Canvas& surface, int count, int centerX, int groundY) {
    const Canvas& coin = library.get("tavern/coin");
    setDown(surface, coin, centerX, groundY);
    for (int i = 1; i < count; ++i)
        blitStanding(surface, coin, centerX + (hashNoise(centerX, i, 3) < 0.35 ? 1 : 0), groundY - 3 * i);
}

void glow(Canvas& surface, int centerX, int centerY, double radius) {
    const Colour flame = rgb(0xffb85a);
    const Tones light({CLEAR, flame.faded(0.05), flame.faded(0.11), flame.faded(0.18), flame.faded(0.27)});
    surface.shade([&](int x, int y) {
        const double nearness = 1 - std::hypot(x - centerX, y - centerY) / radius;
        // The light goes over what is already there, so things drawn before the glow are tinted,
        // and a candle drawn after it is not.
        return nearness <= 0 ? surface.get(x, y) : light.banded(x, y, nearness).over(surface.get(x, y));
    });
}

} // namespace bake
