// The steps of a scene that paint: sky, land, walls, light and weather.

#include "bake/painters/shared/Masonry.h"
#include "bake/painters/shared/Trees.h"
#include "bake/painters/story/Step.h"

#include <cmath>

namespace bake {
namespace {

// The tone follows the row alone, from 0 at the top edge to 1 at the horizon.
void sky(const Step& step) {
    const Tones air = step.tones(2).subdivided(2);
    // Held as a double so that y / horizon keeps its fraction; between two ints it would be 0 in
    // every row above the horizon.
    const double horizon = step.number(1);
    step.canvas.shade([&](int x, int y) { return air.banded(x, y, y / horizon); });
}

void cloud(const Step& step) {
    const int x = step.number(1), base = step.number(2), width = step.number(3);
    Rng rng(step.seed());
    std::vector<Puff> puffs;
    // The back row comes first: rank 1 gives five puffs, from 0.25 to 0.77 of the width, raised by
    // 1.1 of their swell. Rank 0.3 gives seven, from 0.11 to 0.89, raised by only a third of it,
    // so the cloud is wide at the foot and narrow on top.
    for (const double rank : {1.0, 0.3})
        for (double along = 0.05 + rank * 0.2; along < 1 - rank * 0.2; along += 0.13) {
            const double swell = std::sin(along * PI) * width * rng.real(0.1, 0.16);
            puffs.push_back({x + (along - 0.5) * width, base - swell * rank * 1.1, 2 + swell});
        }
    // The layer ends at row base, which cuts the puffs off flat there. It starts at the same
    // corner as the canvas, so the coordinates need no shift.
    Canvas layer(step.canvas.width(), base);
    paintPuffs(layer, puffs, step.tones(4), 0.6);
    step.canvas.blit(layer, 0, 0);
}

// Land that reaches from a rolling crest to the foot of the picture, lightest along the crest.
void hills(const Step& step) {
    const Tones tones = step.tones(3);
    const unsigned seed = step.seed();
    for (int x = 0; x < step.canvas.width(); ++x) {
        // The noise is subtracted because y grows downwards: number(1) is the lowest that the
        // crest can lie, and number(2) scales how far it rises.
        const int top = step.number(1) - int(fractalNoise(x / 55.0, 0, seed, 2) * step.number(2));
        for (int y = top; y < step.canvas.height(); ++y) {
            // Sampled far more finely down than across, so the patches come out as flat, lying
            // streaks.
            const double patch = fractalNoise(x / 22.0, y / 4.0, seed, 2) - 0.5;
            // Below the crest the tone starts at 0.75 and loses 1/60 a row, so 30 rows down it is
            // 0.25 before the patches sway it.
            step.canvas.set(x, y, tones.banded(x, y, y == top ? 1 : 0.75 - (y - top) / 60.0 + patch * 0.6, 0.3));
        }
    }
}

// A crag whose left side catches the light.
void peak(const Step& step) {
    const Tones tones = step.tones(3);
    const int summit = step.number(1), top = step.number(2);
    for (int y = top; y < step.canvas.height(); ++y) {
        const double down = y - top;
        // The sway is scaled by the rows below the summit, up to 18, so it is nothing at the tip,
        // where both flanks must meet. Seeds 1, 2 and 3 give the left flank, the right flank and
        // the ridge between light and shade a course of their own.
        const auto wobble = [&](unsigned seed) {
            return (fractalNoise(y / 7.0, 0, seed + step.seed(), 2) - 0.5) * std::min(down, 18.0);
        };
        for (int x = int(summit - down * 0.85 + wobble(1)); x <= summit + down * 0.9 + wobble(2); ++x) {
            // Dividing by the depth makes the gullies fan out from the summit. The 8 keeps the
            // divisor above zero in the top row, and the 20 keeps the coordinate positive on the
            // left flank.
            const double gully = fractalNoise((x - summit) / (down + 8) * 5 + 20, y / 16.0, step.seed(), 2);
            // Tones 0 and 1 are for the shaded right and 2 and 3 for the lit left, the odd one of
            // each pair in a gully, so the step must name at least four tones.
            step.canvas.set(x, y, tones[(x < summit + wobble(3) ? 2 : 0) + (gully > 0.5)]);
        }
    }
}

// A track across the whole picture.
void road(const Step& step) {
    const Tones tones = step.tones(3);
    for (int x = 0; x < step.canvas.width(); ++x) {
        // The noise seeds here are fixed, not taken from the line, so two roads given the same
        // rows have the same edges.
        const int top = step.number(1) + int(valueNoise(x / 6.0, 0, 1) * 3);
        const int bottom = step.number(2) + int(valueNoise(x / 5.0, 0, 2) * 3);
        for (int y = top; y < bottom; ++y) {
            const double rut = y == top ? 0 : 0.25 + fractalNoise(x / 16.0, y / 1.7, 3, 2) * 0.8;
            step.canvas.set(x, y, tones.banded(x, y, rut, 0.2));
        }
    }
}

Canvas treeOf(const Step& step, int height, unsigned seed) {
    static const std::map<std::string, Tree> KINDS{
        {"oak", Tree::Oak}, {"pine", Tree::Pine}, {"dead", Tree::Dead}, {"poplar", Tree::Poplar}, {"bush", Tree::Bush}};
    // Checked before the lookup, so that a misspelt kind is reported against its line in the scene
    // and does not surface as an exception from the map.
    if (!KINDS.contains(step.line.word(1)))
        step.line.fail("no tree is called " + step.line.word(1));
    return paintTree(KINDS.at(step.line.word(1)), height, step.tones(4), seed);
}

void trees(const Step& step) {
    Rng rng(step.seed());
    // Each word from the fifth on is the x of one more tree; all stand on row number(2), and later
    // trees are drawn over earlier ones.
    for (std::size_t i = 5; i < step.line.words.size(); ++i) {
        // Adding the index gives each tree a shape of its own. The seed is made from all the words
        // of the line, so moving one tree can also change the others.
        const Canvas tree = treeOf(step, int(step.number(3) * rng.real(0.75, 1)), step.seed() + unsigned(i));
        blitStanding(step.canvas, tree, step.number(i), step.number(2));
    }
}

void wall(const Step& step) {
    const std::string& kind = step.line.word(1);
    const int width = step.number(4), height = step.number(5);
    const Tones tones = step.tones(6);
    Canvas surface;
    if (kind == "rock")
        surface = fieldstone(width, height, tones, 13, step.seed());
    else if (kind == "boards")
        surface = boards(width, height, tones, 6, step.seed());
    else if (kind == "stone" || kind == "tower")
        surface = coursedStone(width, height, tones, {4, 6, 10, 0.4}, step.seed());
    else
        step.line.fail("no wall is made of " + kind);
    // A tower is plain coursed stone until here. The rounding comes last so that it takes in the
    // ledge and the battlements too.
    if (kind == "tower") {
        addLedge(surface, 6, 2, tones);
        crenellate(surface, 4, 3, 7, 3, tones);
        roundOff(surface);
    }
    step.canvas.blit(surface, step.number(2), step.number(3));
}

void scatter(const Step& step) {
    const Canvas& piece = step.library.get(step.line.word(1), step.line.place);
    Rng rng(step.seed());
    // The corner of the area is words 2 and 3, its size words 4 and 5, and the count word 6.
    // Pieces may overlap, the later ones on top.
    for (int i = 0; i < step.number(6); ++i) {
        const int x = step.number(2) + rng.between(0, step.number(4));
        const int y = step.number(3) + rng.between(0, step.number(5));
        blitAround(step.canvas, piece, x, y);
    }
}

// Spokes of light about a point.
void rays(const Step& step) {
    // Must be a whole number, or the pattern would break on the left of the point, where atan2
    // jumps from PI to -PI. With the threshold of 0.2, each spoke fills about 11 of its 26
    // degrees.
    constexpr int SPOKES = 14;
    const Colour light = step.colour(3);
    for (int y = 0; y < step.canvas.height(); ++y)
        for (int x = 0; x < step.canvas.width(); ++x)
            if (std::sin(std::atan2(y - step.number(2) + 0.5, x - step.number(1) + 0.5) * SPOKES) > 0.2)
                wash(step.canvas, x, y, 1, 1, light, step.number(4) / 100.0);
}

// A night scene: all is tinted, except what lies near the lamp.
void gloom(const Step& step) {
    const Colour dark = step.colour(4);
    // Multiplying by white changes nothing, so the veil starts there at the lamp and deepens to
    // the full tint.
    const Tones veil({WHITE, mix(WHITE, dark, 0.33), mix(WHITE, dark, 0.66), dark});
    step.canvas.shade([&](int x, int y) {
        // The lit pool is flatter than a circle: a radius of 60 reaches 60 pixels sideways but 50
        // up or down. Squaring the distance holds the dark back, so that halfway out it is only
        // 0.25.
        const double away = std::hypot(x - step.number(1), (y - step.number(2)) * 1.2) / step.number(3);
        return multiplied(step.canvas.get(x, y), veil.banded(x, y, away * away));
    });
}

void shape(const Step& step) {
    std::vector<Point> corners;
    for (std::size_t i = 2; i < step.line.words.size(); i += 2)
        corners.push_back({step.line.real(i), step.line.real(i + 1)});
    step.canvas.polygon(corners, step.colour(1));
}

void line(const Step& step) {
    // Points are pairs of words from the second on, and each pass joins a point to the one before
    // it: three points give two strokes, and a single point draws nothing.
    for (std::size_t i = 4; i < step.line.words.size(); i += 2)
        step.canvas.line(step.number(i - 2), step.number(i - 1), step.number(i), step.number(i + 1), step.colour(1));
}

void fill(const Step& step) {
    step.canvas.fill(step.number(1), step.number(2), step.number(3), step.number(4), step.colour(5));
}

void disc(const Step& step) {
    step.canvas.disc(step.number(1), step.number(2), step.number(3), step.colour(4));
}

void light(const Step& step) {
    castLight(step.canvas, step.number(1), step.number(2), step.number(3), step.colour(4));
}

} // namespace

// The names are the first words of scene lines, and the map is built once, on the first call. A
// new step needs an entry here to be found.
const Verbs& sceneryVerbs() {
    static const Verbs verbs{{"sky", sky},   {"cloud", cloud}, {"hills", hills}, {"peak", peak},
                             {"road", road}, {"trees", trees}, {"wall", wall},   {"scatter", scatter},
                             {"rays", rays}, {"gloom", gloom}, {"shape", shape}, {"line", line},
                             {"fill", fill}, {"disc", disc},   {"light", light}};
    return verbs;
}

} // namespace bake
