// The sheet that letters are written on: torn at the edges, browned with age, and once folded in three.

#include "bake/Painter.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int WIDTH = 400, HEIGHT = 350, TOP = 40;
// The letter screen lays a plain quad under the sheet, 10 pixels in, so no tear may reach as deep.
constexpr double DEEPEST_TEAR = 9;

// The ink must read anywhere, so the sheet has finer steps of tan than the palette.
constexpr Colour TONES[] = {rgb(0xe9d2a4), rgb(0xe2c798), rgb(0xd6b78b), rgb(0xc7a174), rgb(0xb0845a)};

double tear(int along, unsigned seed) {
    const double nick = std::max(0.0, valueNoise(along / 6.0, 0, seed + 9) - 0.84) * 30;
    return std::min(DEEPEST_TEAR, 1 + fractalNoise(along / 26.0, 0, seed, 3) * 6 + nick);
}

// The sheet runs off the bottom of the stage, so it has no edge there.
double distanceFromEdge(int x, int y) {
    return std::min({x - tear(y, 1), WIDTH - 1 - x - tear(y, 2), y - tear(x, 3)});
}

// Darker on one side of a fold and lighter on the other.
double crease(int beyond) {
    if (beyond == 0)
        return 0.22;
    if (beyond == 1)
        return -0.25;
    return beyond < 0 ? std::max(0.0, 0.1 + beyond * 0.008) : 0;
}

void paintPaper(Library& library) {
    const Palette& palette = library.palette();
    Canvas sheet(WIDTH, HEIGHT);
    sheet.shade([&](int x, int y) {
        const double inside = distanceFromEdge(x, y);
        if (inside < 0)
            return CLEAR;
        if (inside < 1)
            return palette['b'];
        const double browning = inside < 3 ? 0.9 : std::max(0.0, 1 - std::min({x, WIDTH - x, y}) / 32.0);
        const double stains = std::max(0.0, fractalNoise(x / 60.0, y / 45.0, 4, 3) - 0.5) * 0.9;
        const double fibre = valueNoise(x / 5.0, y, 5) > 0.95 ? 0.15 : 0;
        const double folds = crease(y - HEIGHT / 3) + crease(y - HEIGHT * 2 / 3);
        return dither(TONES, x, y, std::clamp(browning * browning + stains + fibre + folds, 0.0, 1.0));
    });
    sheet.outline(palette['N']);
    const Canvas& seal = library.get("ui/wax-seal");
    sheet.blit(seal, WIDTH - seal.width() - 13, 10);

    library.add("misc/oldpaper-top", sheet.cropped(0, 0, WIDTH, TOP));
    library.add("misc/oldpaper-left", sheet.cropped(0, TOP, WIDTH / 2, HEIGHT - TOP));
    library.add("misc/oldpaper-right", sheet.cropped(WIDTH / 2, TOP, WIDTH / 2, HEIGHT - TOP));
}

const RegisterPainter PAPER(paintPaper);

} // namespace
} // namespace bake
