// The three strips of land that run past the stagecoach at sunset. Each joins up with itself at the sides.

#include "bake/painters/shared/Trees.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

const Tones GRASS{0x22392f, 0x2f5034, 0x486a38, 0x748a42, 0xa8a850};

// The column and row of the summit on the strip, and how many rows the outline drops for each
// column away from it. With a slope of 0.75, the edge 40 columns out lies about 30 rows below the
// top.
struct Peak {
    int x, top;
    double slope;
};

// Each peak has a sunlit face and a shaded one, parted by a crooked ridge, and fades into haze at its foot.
void addRange(Canvas& strip, const std::vector<Peak>& peaks, const Tones& tones, Colour haze, unsigned seed) {
    // Later peaks cover earlier ones, so the order of the list decides which stands in front.
    for (const Peak& peak : peaks) {
        // Must be wide enough for the foot of the broadest peak: 122 rows at a slope of 0.8 spread
        // about 152 columns to each side. A flatter or taller peak could be cut off at the sides.
        Canvas mountain(320, strip.height());
        mountain.shade([&](int x, int y) {
            const double across = x - mountain.width() / 2, down = y - peak.top;
            // The crags shrink to nothing in the middle column, so the summit stays at its given
            // row.
            const double crags = (fractalNoise(x / 13.0, peak.x, seed, 3) - 0.5) * std::min(14.0, std::abs(across));
            if (down < std::abs(across) * peak.slope + crags)
                return CLEAR;
            // Limited by the depth below the summit, so that the ridge starts at the peak and
            // wanders more further down.
            const double ridge = (valueNoise(y / 7.0, peak.x, seed) - 0.35) * std::min(22.0, down);
            // Dividing by the depth makes the gullies fan out downhill. The 14 keeps the divisor
            // above 0 at the summit.
            const double gully = fractalNoise(across / (down + 14) * 5 + 40, y / 22.0, seed + peak.x, 3);
            const Colour rock = across < ridge ? tones[gully > 0.58 ? 2 : 3] : tones[gully > 0.6 ? 1 : 0];
            const Tones veil({rock, mix(rock, haze, 0.4), mix(rock, haze, 0.75), haze});
            // Bare rock for the first 18 rows below the summit, then more and more haze, complete
            // at 80 rows.
            return veil.banded(x, y, (y - peak.top - 18) / 62.0);
        });
        blitStandingWrapped(strip, mountain, peak.x, strip.height());
    }
}

Canvas mountains(Library& library) {
    Canvas strip(640, 124);
    addRange(strip, {{70, 14, 0.75}, {330, 2, 0.8}, {235, 26, 0.7}, {530, 20, 0.72}, {420, 32, 0.7}, {150, 38, 0.7}},
             {0x7a485b, 0x86505b, 0x94625b, 0xa3765b}, rgb(0xa0645b), 3);
    // Goes between the two ranges: the castle stands at row 62, and the near peak in the same
    // column rises to row 56 and covers its foot.
    blitStandingWrapped(strip, library.get("journey/far-castle").silhouette(rgb(0x563a56)), 275, 62);
    addRange(strip, {{10, 62, 0.42}, {275, 56, 0.45}, {470, 66, 0.4}, {150, 74, 0.36}},
             {0x563a56, 0x5e4058, 0x6c4858, 0x7c5458}, rgb(0x744c5a), 8);

    // The game multiplies the strip by this tint, so it is painted that much lighter.
    constexpr Colour TINT = rgb(0xa3825b);
    // Undoes the tint: red 86 becomes 86 * 255 / 163 = 134, which the tint brings back to about
    // 86. Channels brighter than the tint are capped at 255 and would come out too dark. The
    // lightest rock just reaches that limit in red and blue.
    const auto lift = [](int channel, int tint) { return std::uint8_t(std::min(255, channel * 255 / tint)); };
    strip.shade([&](int x, int y) {
        const Colour seen = strip.get(x, y);
        return Colour{lift(seen.r, TINT.r), lift(seen.g, TINT.g), lift(seen.b, TINT.b), seen.a};
    });
    return strip;
}

// `to` - `from` should be a multiple of SPAN, so that the last post stands at the end of the
// rails: 216 to 360 gives seven posts. The fence is not wrapped, so it must lie within the strip.
void addFence(Canvas& strip, int from, int to, const Palette& palette) {
    constexpr int SPAN = 24;
    const int ground = strip.height();
    for (const int rail : {15, 10}) {
        strip.fill(from, ground - rail, to - from, 1, palette['b']);
        strip.fill(from, ground - rail + 1, to - from, 1, palette['N']);
    }
    // Posts come after the rails and cover them where they cross.
    for (int x = from; x <= to; x += SPAN) {
        strip.fill(x, ground - 18, 3, 18, palette['n']);
        strip.fill(x, ground - 18, 1, 18, palette['b']);
        strip.fill(x, ground - 18, 2, 1, palette['B']);
    }
}

// Gives the bare foot of a trunk furrows and a sunlit side.
void addBark(Canvas& tree) {
    const Tones bark{0x241c2a, 0x3c282c, 0x5c3c30, 0x84583a};
    for (int y = tree.height() * 83 / 100; y < tree.height(); ++y)
        for (int x = 0, fromLeft = 0; x < tree.width(); ++x)
            if (tree.get(x, y).visible())
                tree.set(x, y, bark[int(2.6 - 0.3 * fromLeft++ + 1.4 * valueNoise(x, y / 6.0, 9))]);
}

Canvas trees(Library& library) {
    const Tones distant{0x34304a, 0x3a3c4c, 0x464c4e, 0x5a5c50};
    const Tones leaves{0x1e2632, 0x243e3a, 0x3c5c3c, 0x7c8444};
    const Tones autumn{0x30202e, 0x5c3030, 0x8c4c34, 0xc07c3c};
    Canvas strip(960, 124);
    // The fixed seed repeats the same wood on each bake. All later draws depend on the earlier
    // ones, so adding or removing one moves the trees and bushes after it.
    Rng rng(12);
    for (int x = 0; x < strip.width(); x += rng.between(9, 20)) {
        // Drawn in a statement of its own, because C++ leaves the order of draws within one call's
        // arguments open.
        const Tree kind = rng.chance(0.5) ? Tree::Pine : Tree::Oak;
        blitStandingWrapped(strip, paintTree(kind, rng.between(24, 44), distant, x), x, strip.height());
    }
    const Tones hedge{0x242c38, 0x283a3a, 0x30483c, 0x465c40};
    for (int x = 0; x < strip.width(); x += 12)
        blitStandingWrapped(strip, paintTree(Tree::Bush, rng.between(15, 24), hedge, x), x, strip.height());

    // The large trees have fixed places in front of the random ones and the hedge. The bushes,
    // fences and signpost after them go in front again.
    const struct {
        Tree kind;
        int x, height;
        const Tones& tones;
    } planted[] = {{Tree::Pine, 40, 84, leaves},    {Tree::Pine, 72, 112, leaves},   {Tree::Oak, 190, 92, leaves},
                   {Tree::Poplar, 372, 96, leaves}, {Tree::Poplar, 402, 80, autumn}, {Tree::Oak, 560, 70, autumn},
                   {Tree::Oak, 612, 104, leaves},   {Tree::Dead, 760, 66, leaves},   {Tree::Pine, 868, 74, leaves}};
    for (const auto& tree : planted) {
        Canvas picture = paintTree(tree.kind, tree.height, tree.tones, tree.x);
        if (tree.kind == Tree::Oak)
            addBark(picture);
        blitStandingWrapped(strip, picture, tree.x, strip.height());
    }
    for (int x = 0; x < strip.width(); x += rng.between(16, 56))
        blitStandingWrapped(strip, paintTree(Tree::Bush, rng.between(13, 22), leaves, x), x, strip.height());

    addFence(strip, 216, 360, library.palette());
    addFence(strip, 680, 848, library.palette());
    blitStandingWrapped(strip, library.get("journey/signpost"), 470, strip.height() - 3);
    return strip;
}

// Everything on the road is drawn long and low, so that it reads as speed and does not flicker.
Canvas ground(Library& library) {
    constexpr int WIDTH = 768;
    const Tones earth{0x5c4040, 0x7c5848, 0x946c50, 0xa88058, 0xc09868};
    const auto streaks = [](int x, int y, int length, unsigned seed) {
        // The last argument is how many noise cells fit across the strip, which makes the sides
        // join. Every length used here must divide WIDTH exactly: 768 / 48 = 16. Any other would
        // leave a seam.
        return valueNoise(double(x) / length, y / 1.5, seed, WIDTH / length);
    };
    Canvas strip(WIDTH, 70);
    strip.shade([&](int x, int y) {
        // One random height of up to 3 rows for each column, which frays the top of the far grass
        // and the edge of the near grass alike.
        const double blade = hashNoise(x, 0, 5) * 3;
        const double farEdge = 13 + 4 * valueNoise(x / 24.0, 0, 2, WIDTH / 24);
        const double nearEdge = 53 + 5 * valueNoise(x / 32.0, 0, 4, WIDTH / 32) + blade;
        // The tests work through the layers by row, and each relies on those before it having
        // returned.
        if (y < blade)
            return CLEAR;
        if (y < farEdge)
            return GRASS.banded(x, y, 0.15 + y / 40.0 + 0.3 * streaks(x, y, 24, 1));
        if (y >= nearEdge)
            return GRASS.banded(x, y, 0.7 - (y - nearEdge) / 16 + 0.25 * streaks(x, y, 16, 6));
        if (y < farEdge + 1.5)
            return earth[0];
        // The distance to the nearer of two wheel ruts, at rows 30 and 44. The earth is darkest
        // there and grows lighter over the next 4 rows, by up to 0.24.
        const double rut = std::min(std::abs(y - 30.0), std::abs(y - 44.0));
        return earth.banded(x, y, 0.3 + std::min(rut, 4.0) * 0.06 + 0.32 * streaks(x, y, 48, 3), 0.3);
    });

    Rng rng(4);
    for (int pebble = 0; pebble < 46; ++pebble) {
        // Pebbles are not wrapped. The longest, with its shadow, ends at column 766 at most, and
        // the rows keep them all on the road.
        const int x = rng.between(0, WIDTH - 8);
        const int y = rng.between(20, 51);
        const int length = rng.between(2, 5);
        strip.fill(x + 1, y + 1, length + 1, 1, earth[0]);
        strip.fill(x, y, length, 1, earth[4]);
    }
    for (int plant = 0; plant < 70; ++plant) {
        const int x = rng.between(0, WIDTH - 1);
        // Every third plant goes on the far verge and the others on the near one. The test for y
        // below 10 tells the two apart when the tone is chosen.
        const int y = plant % 3 == 0 ? rng.between(3, 9) : rng.between(57, 66);
        blitWrapped(strip, library.get("pattern/tuft").silhouette(GRASS[y < 10 ? 3 : 2 + plant % 2]), x, y);
        if (plant % 7 == 0)
            blitWrapped(strip, library.get("pattern/daisy"), x + 1, y - 2);
    }
    blitStandingWrapped(strip, library.get("journey/milestone"), 300, 12);
    return strip;
}

void paintCountryside(Library& library) {
    library.add("minigames/travelling-mountains", mountains(library));
    library.add("minigames/travelling-trees", trees(library));
    library.add("minigames/travelling-ground", ground(library));
}

const RegisterPainter COUNTRYSIDE(paintCountryside);

} // namespace
} // namespace bake
