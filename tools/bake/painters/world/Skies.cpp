// The ten skies, from noon round to daybreak.

#include "bake/painters/shared/Brush.h"

#include <cmath>

namespace bake {
namespace {

// Paints ten sky backdrops: a banded gradient of air, then long streaks of cloud, then heaped
// clouds in front. paintSkies holds the table and numbers the skies as it goes, and paintSky
// derives the cloud colours from the table and from the air behind each cloud before calling
// streakCloud and heapCloud. Both expect four tones in a set order. One random stream runs through
// a whole sky, so a change to its streaks also changes the heaps painted after them.
constexpr int SKY_WIDTH = 512;
constexpr int SKY_HEIGHT = 384;
// The row where the air reaches its last tone; the picture goes on for 84 rows below it.
constexpr double HORIZON = 300;

struct Sky {
    const char* name;
    Tones air; // From the zenith down.
    Colour cloudLit, cloudShaded;
    // Any heaps also make the streaks paler, since paintSky then mixes their body from the lit
    // colour.
    int heaps; // Fair-weather clouds; the game draws its stars in front, so dark skies have none.
    int streaks;
};

// A heaped cloud on a flat base: a row of low billows in front of a few great ones.
Canvas heapCloud(int width, const Tones& tones, Rng& rng) {
    const int height = width / 2;
    const double summit = rng.real(0.3, 0.7);
    Canvas cloud(width + 16, height);
    for (const double rank : {1.0, 0.55, 0.1}) {
        Canvas billows(cloud.width(), height);
        // The back rank is narrow and gathers round the summit, while the front one spans nearly
        // the full width. With the summit at 0.5 they run from 0.375 to 0.625 and from about 0.04
        // to 0.96.
        const double from = summit * rank * 0.75, to = 1 - (1 - summit) * rank * 0.75;
        for (double along = from; along < to;) {
            const double swell = std::sin(PI * (0.1 + 0.8 * (along - from) / (to - from)));
            const double radius = 2 + width * (0.06 + rank * 0.05) * swell * rng.real(0.6, 1.2);
            const double y = height - 2 - rank * width * (0.1 + swell * rng.real(0.06, 0.16));
            billows.ellipse(8 + along * width, y, radius * 1.3, radius, WHITE);
            // Fills the space below the billow, so that the rank is solid down to its base.
            billows.fill(int(8 + along * width - radius), int(y), int(radius * 2), height, WHITE);
            // Moves on by half the width of the ellipse just drawn, so that neighbours overlap.
            // The radius is at least 2, so the loop moves forward each time.
            along += radius * 1.3 / width;
        }
        const auto inside = [&](int x, int y) { return billows.nearest(x, y).visible(); };
        cloud.shade([&](int x, int y) {
            if (!inside(x, y))
                return cloud.get(x, y);
            const int rim = 3 + width / 28 + int(valueNoise(x / 5.0, y / 4.0, width) * 4);
            if (y > height - 3 - valueNoise(x / 11.0, 0, width) * 4)
                return tones[0];
            // Light falls from the upper left: a pixel is lit if the cloud ends within a rim's
            // reach in that direction. The back rank gets a second, longer test, which widens its
            // lit crown.
            const bool lit = !inside(x - rim / 2, y - rim) || (rank == 1 && !inside(x - rim, y - rim * 2));
            return tones[lit ? (inside(x + 2, y) ? 3 : 2) : inside(x + rim, y - 1) ? 2 : 1];
        });
    }
    return cloud;
}

// A long, ragged bank, lit from below by a low sun. The tones run from its thin fringe to its lit underside.
Canvas streakCloud(int width, const Tones& tones, unsigned seed) {
    constexpr int HEIGHT = 36;
    const auto density = [&](int x, int y) {
        // Measured from row 22, the bank fades over 20 rows upwards but 11 downwards, which makes
        // its underside flatter than its top.
        const double u = x * 2.0 / width - 1, v = (y - 22.0) / (y < 22 ? 20 : 11);
        return fractalNoise((x + y * 2) / 38.0, y / 5.5, seed, 3) - 0.26 - (u * u + v * v) * 0.55;
    };
    Canvas cloud(width, HEIGHT);
    cloud.shade([&](int x, int y) {
        const double here = density(x, y);
        if (here < 0)
            return here > -0.07 ? tones[0] : CLEAR;
        // Looks down and to the right: where the cloud ends within 2 rows it is brightest, and
        // within 5 rows half lit.
        return tones[density(x + 1, y + 2) < 0 ? 3 : density(x + 3, y + 5) < 0 ? 2 : 1];
    });
    return cloud;
}

Canvas paintSky(const Sky& sky, unsigned seed) {
    const Tones air = sky.air.subdivided(3);
    Canvas picture(SKY_WIDTH, SKY_HEIGHT);
    picture.shade([&](int x, int y) { return air.banded(x, y, y / HORIZON); });

    // Each cloud starts a golden section further round than the last, so that none bunch.
    Rng rng(seed);
    double across = rng.next();
    // Both loops share this position, so the heaps carry on round from the last streak. It draws
    // nothing from rng, so it does not matter which argument of the blit calls is worked out
    // first.
    const auto nextX = [&] { return int((across = std::fmod(across + 0.618, 1.0)) * SKY_WIDTH); };
    for (int streak = 0; streak < sky.streaks; ++streak) {
        const int y = 46 + streak * 190 / sky.streaks;
        const Colour behind = air.banded(0, 0, (y + 20) / HORIZON);
        // Lower streaks catch more light: the share is about 0.34 at row 46 and 0.72 at row 172.
        const Colour lit = mix(behind, sky.cloudLit, 0.2 + y / 330.0);
        const Colour body = mix(mix(behind, sky.heaps > 0 ? lit : sky.cloudShaded, 0.55), lit, 0.15);
        const Tones tones({body.faded(0.45), body, mix(body, lit, 0.45), lit});
        const int width = rng.between(170, 300);
        // Multiplying by 16 keeps the seeds of different skies apart as long as a sky has no more
        // than 16 streaks.
        blitWrapped(picture, streakCloud(width, tones, seed * 16 + streak), nextX(), y);
    }
    for (int heap = 0; heap < sky.heaps; ++heap) {
        // Heaps go from low to high: seven of them have bases from row 240 up to 95. The low ones
        // take more of the air's colour into their lit side, as if farther off.
        const int base = 240 - heap * 170 / sky.heaps;
        const Colour behind = air.banded(0, 0, base / HORIZON);
        const Colour shaded = mix(sky.cloudShaded, behind, 0.35), lit = mix(sky.cloudLit, behind, base / 900.0);
        const Tones tones({shaded, mix(shaded, lit, 0.3), mix(shaded, lit, 0.62), lit});
        // Large and small heaps take turns.
        const int width = heap % 2 == 0 ? rng.between(100, 140) : rng.between(50, 80);
        blitStandingWrapped(picture, heapCloud(width, tones, rng), nextX(), base);
    }
    return picture;
}

void paintSkies(Library& library) {
    const Sky skies[] = {
        {"day", {0x3670c8, 0x4890de, 0x68b2ee, 0x9cd4f6, 0xdaf2fa}, WHITE, rgb(0xb0c8ee), 7, 3},
        {"afternoon", {0x4a78b8, 0x6c9cc8, 0xa2bec8, 0xe2d6ac, 0xfce4a0}, rgb(0xfff4d4), rgb(0xc8aca8), 6, 5},
        {"sunset", {0x4c3c84, 0x90508c, 0xdc6c6c, 0xf8a058, 0xffe08a}, rgb(0xffdc94), rgb(0x8c4474), 0, 6},
        {"sunset-orangetwilight",
         {0x161e48, 0x283c70, 0x54588a, 0xc07c60, 0xfcb458},
         rgb(0xffa860),
         rgb(0x363260),
         0,
         8},
        {"sunset-darkorange", {0x241428, 0x4c2230, 0x883a2c, 0xc8642c, 0xf09c3c}, rgb(0xf8943c), rgb(0x40182c), 0, 9},
        {"night", {0x080a20, 0x0e1636, 0x16284f, 0x20406f, 0x335f92}, rgb(0x50729f), rgb(0x16224a), 0, 5},
        {"night-twilight", {0x0e1028, 0x1a2042, 0x2c3c5e, 0x4c6478, 0x8c9c98}, rgb(0x8498ac), rgb(0x222844), 0, 6},
        {"sunrise-purple", {0x1a143c, 0x33235e, 0x583c88, 0x8c60ac, 0xd09cc8}, rgb(0xdca4dc), rgb(0x3c2868), 0, 7},
        {"sunrise-pink", {0x38285c, 0x6c4080, 0xb05c94, 0xee90a4, 0xffd4b4}, rgb(0xffd4cc), rgb(0x84488c), 0, 7},
        {"daybreak-dark", {0x10204c, 0x1c3c78, 0x2e64a0, 0x64a0c0, 0xe0dcb8}, rgb(0xf4d8bc), rgb(0x28447c), 0, 6},
    };
    // The seed follows the place in the table, so inserting or moving a sky reshapes the clouds of
    // those after it. New skies at the end leave the others as they are.
    unsigned seed = 1;
    for (const Sky& sky : skies)
        library.add(std::string("environments/bg-") + sky.name, paintSky(sky, seed++));
}

const RegisterPainter SKIES(paintSkies);

} // namespace
} // namespace bake
