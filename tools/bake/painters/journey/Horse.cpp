// The coach horse's gallop: a hand-drawn body that rocks over four jointed legs.

#include "bake/painters/shared/Brush.h"

#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr int WIDTH = 66;
constexpr int HEIGHT = 48;
constexpr int FRAMES = 12;
// The barrel's upper left corner before it rocks. Hips are measured from here.
constexpr Point BARREL{15, 16};

// In degrees from straight down; forward is positive.
struct Bend {
    // Both angles are measured from straight down, so `lower` does not build on `upper`.
    double upper, lower;
};

struct Leg {
    Point hip; // On the barrel.
    double upperLength, lowerLength, girth;
    // One stride, evenly spaced.
    std::array<Bend, 6> stride;
};

constexpr Leg HIND{{5.5, 10}, 10, 8, 3.8, {{{18, 48}, {-16, 12}, {-44, -22}, {-68, -66}, {-48, 5}, {0, 66}}}};
constexpr Leg FORE{{27.5, 11}, 8.5, 7, 2.8, {{{64, 66}, {32, 30}, {-4, -4}, {-38, -48}, {-8, -100}, {62, -30}}}};

Point along(Point from, double degrees, double length) {
    // Sine goes with x and cosine with y because 0 degrees points down the canvas. At 90 degrees
    // the point lies straight ahead.
    return {from.x + std::sin(degrees * PI / 180) * length, from.y + std::cos(degrees * PI / 180) * length};
}

// A tapering stroke, shaded on its lower right.
void drawBone(Canvas& canvas, Point from, Point to, double fromRadius, double toRadius, Colour lit, Colour shaded) {
    // The whole stroke is laid down in the shaded colour first, or later dark discs would cover
    // earlier light ones. The light discs are smaller and shifted up and left, which leaves the
    // shade showing at the lower right.
    for (const bool light : {false, true})
        for (double t = 0; t <= 1; t += 0.05) {
            const double inset = light ? 0.5 : 0;
            canvas.disc(std::lerp(from.x, to.x, t) - inset, std::lerp(from.y, to.y, t) - inset / 2,
                        std::lerp(fromRadius, toRadius, t) - inset, light ? lit : shaded);
        }
}

// `tones` are the coat's two, the sock's two and the hoof's.
void drawLeg(Canvas& canvas, const Leg& leg, double frame, Point barrel, const std::vector<Colour>& tones) {
    // Adding FRAMES lets the frame be negative, down to -FRAMES. Six poses over 12 frames make one
    // pose every two frames: the far foreleg at frame 0 has -5.5, which becomes 6.5 and then key
    // 3.25. Its upper angle lies a quarter of the way from -38 to -8, at -30.5.
    const double key = std::fmod(frame + FRAMES, FRAMES) * double(leg.stride.size()) / FRAMES;
    // After the last pose comes the first again, which closes the loop.
    const Bend from = leg.stride[int(key)], to = leg.stride[(int(key) + 1) % leg.stride.size()];
    const double upper = std::lerp(from.upper, to.upper, key - int(key));
    const double lower = std::lerp(from.lower, to.lower, key - int(key));

    const Point hip{barrel.x + leg.hip.x, barrel.y + leg.hip.y};
    const Point knee = along(hip, upper, leg.upperLength);
    const Point sock = along(knee, lower, leg.lowerLength * 0.6);
    const Point fetlock = along(knee, lower, leg.lowerLength);
    drawBone(canvas, hip, knee, leg.girth, 1.5, tones[0], tones[1]);
    drawBone(canvas, knee, sock, 1.4, 1.1, tones[0], tones[1]);
    drawBone(canvas, sock, fetlock, 1.2, 1.6, tones[2], tones[3]);
    const Point hoof = along(fetlock, lower + 10, 2);
    canvas.disc(hoof.x, hoof.y, 1.6, tones[4]);
}

Canvas gallop(Library& library, int frame) {
    const Palette& palette = library.palette();
    const double phase = 2 * PI * frame / FRAMES;
    // The hindquarters sink as they take the weight, and the shoulders a third of a stride later.
    const auto sink = [&](double x) { return std::round(1.2 * std::sin(phase - 2.2 * (x - BARREL.x) / 30)); };
    const Point hind{BARREL.x, BARREL.y + sink(BARREL.x + HIND.hip.x)};
    const Point fore{BARREL.x, BARREL.y + sink(BARREL.x + FORE.hip.x)};
    // Each picture lasts two frames, and the three repeat twice in the 12 frames, so tail and mane
    // loop with the legs.
    const std::string wave = std::to_string(frame / 2 % 3 + 1);

    Canvas far(WIDTH, HEIGHT);
    // The far legs run 1.5 frames behind the near ones, and the forelegs 4 behind the hind legs.
    // The far pair has its own canvas, so its outline still shows between the near legs.
    drawLeg(far, HIND, frame - 1.5, hind, palette.ramp("4332K"));
    drawLeg(far, FORE, frame - 5.5, fore, palette.ramp("4332K"));
    far.outline(SHADOW);

    Canvas near(WIDTH, HEIGHT);
    drawLeg(near, HIND, frame, hind, palette.ramp("w5541"));
    drawLeg(near, FORE, frame - 4, fore, palette.ramp("w5541"));
    near.blit(library.get("horse/tail-" + wave), 1, int(hind.y) - 2);

    // The head moves one pixel forward for part of the stride, and rises and falls with the
    // shoulders.
    const int headX = int(BARREL.x) + 23 + (std::sin(phase - 2.2) > 0.3), headY = int(fore.y) - 13;
    const Canvas& barrel = library.get("horse/barrel");
    const int half = barrel.width() / 2;
    // The barrel is cut in two so that each half sinks with its own pair of legs.
    near.blit(barrel.cropped(0, 0, half, barrel.height()), int(hind.x), int(hind.y));
    near.blit(barrel.cropped(half, 0, half, barrel.height()), int(fore.x) + half, int(fore.y));
    near.blit(library.get("horse/head"), headX, headY);
    near.blit(library.get("horse/mane-" + wave), headX - 1, headY + 2);
    near.blit(library.get("horse/harness"), int(BARREL.x) + 7, int(fore.y) - 2);
    near.outline(SHADOW);

    Canvas horse(WIDTH, HEIGHT);
    horse.ellipse(34, HEIGHT - 2, 22, 2.2, SHADOW.faded(0.2));
    horse.blit(far, 0, 0);
    horse.blit(near, 0, 0);

    const std::vector<Canvas> dust = library.frames("horse/dust-");
    // The dust starts at frame 4. Each picture lasts two frames while drifting back a pixel per
    // frame: at frame 7 the age is 3, so dust[1] is drawn at column 5.
    if (const int age = frame - 4; age >= 0 && age < 2 * int(dust.size()))
        horse.blit(dust[age / 2], 8 - age, HEIGHT - 5);
    return horse;
}

void paintHorse(Library& library) {
    for (int frame = 0; frame < FRAMES; ++frame)
        library.add("minigames/travelling-horsegallop" + std::to_string(frame + 1), gallop(library, frame));
}

const RegisterPainter HORSE(paintHorse);

} // namespace
} // namespace bake
