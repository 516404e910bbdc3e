// Debris. Each kind comes in the sizes that its bursts draw.

#include "bake/painters/shared/Brush.h"
#include "bake/painters/shared/Wheel.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Bakes debris in every size from smallest to largest for each entry of KINDS, plus two stagecoach
// wheels. paintParticles walks the table and particle picks one of three ways to draw: fixed
// pixels for the tiniest sizes, a cross for a Glint, and otherwise a white silhouette that is then
// shaded by looking at its neighbouring pixels. corners supplies the silhouettes that are not
// discs.
enum class Shape { Chunk, Drop, Splinter, Shard, Scrap, Glint };

struct Kind {
    const char* name;
    Shape shape;
    // Three letters are needed, because particle picks tones 0 to 2.
    const char* tones; // Dark, middle, light.
    int smallest, largest;
};

// The name and size become the library name: the first row gives particles/particle-blood-2 up to
// particles/particle-blood-7. Renaming a row or narrowing its range removes pictures under the old
// names.
constexpr Kind KINDS[] = {
    {"blood", Shape::Drop, "mrR", 2, 7},       {"blood-green", Shape::Drop, "dgG", 2, 7},
    {"flag", Shape::Scrap, "mry", 6, 10},      {"rock", Shape::Chunk, "345", 4, 12},
    {"wood", Shape::Splinter, "nbB", 3, 6},    {"herb", Shape::Shard, "vpG", 3, 5},
    {"ember", Shape::Drop, "oOY", 1, 4},       {"powder", Shape::Drop, "yYW", 2, 4},
    {"powderbrown", Shape::Drop, "bUu", 2, 4}, {"steel", Shape::Shard, "Qqx", 3, 6},
    {"rubber", Shape::Scrap, "arw", 3, 5},     {"arrow", Shape::Splinter, "BTt", 4, 5},
    {"glass", Shape::Shard, "eEW", 1, 7},      {"ice", Shape::Chunk, "cCW", 3, 6},
    {"balloon", Shape::Scrap, "mrR", 3, 5},    {"propeller", Shape::Splinter, "mrw", 3, 5},
    {"parachute1", Shape::Scrap, "mrw", 5, 8}, {"parachute2", Shape::Scrap, "acy", 5, 8},
    {"fairy", Shape::Glint, "iIW", 3, 5},      {"spike", Shape::Splinter, "qxX", 3, 4},
    {"spark", Shape::Glint, "cCW", 1, 5},      {"stagecoach", Shape::Splinter, "Mru", 8, 15},
};

// In a square of side 1.
std::vector<Point> corners(Shape shape, Rng& rng) {
    // Of the shapes that particle sends here, only Chunk falls through to the random ring; Drop
    // and Glint are drawn without corners.
    switch (shape) {
    case Shape::Splinter: return {{0, 0.75}, {0.6, 0.1}, {0.68, 0.22}, {1, 0}, {0.9, 0.45}, {0.25, 1}};
    case Shape::Shard: return {{0, 0.85}, {0.45, 0}, {1, 0.55}, {0.6, 1}};
    case Shape::Scrap: return {{0, 0.1}, {0.5, 0.2}, {1, 0}, {0.75, 0.45}, {1, 0.85}, {0.5, 0.75}, {0.1, 1}};
    default: break;
    }
    std::vector<Point> ring;
    for (int corner = 0; corner < 6; ++corner) {
        // A corner strays by at most 18 degrees from its place on a 60 degree step, so the corners
        // stay in order and the outline cannot cross itself.
        const double angle = (corner + rng.real(-0.3, 0.3)) * PI / 3;
        ring.push_back({0.5 + std::cos(angle) * 0.56, 0.5 + std::sin(angle) * 0.56});
    }
    return ring;
}

Canvas particle(const Palette& palette, const Kind& kind, int size) {
    const Tones tones(palette.ramp(kind.tones));
    Canvas picture(size, size);
    if (size <= 2) {
        // A single pixel takes the middle tone. At size 2 the upper left is light, the lower right
        // dark and the other two are between.
        picture.shade([&](int x, int y) { return tones[size == 1 ? 1 : 2 - x - y]; });
        return picture;
    }
    if (kind.shape == Shape::Glint) {
        const double middle = (size - 1) / 2.0;
        picture.shade([&](int x, int y) {
            const double dx = std::abs(x - middle), dy = std::abs(y - middle);
            // Keeps the arms of a cross. At size 5 the middle is light, the next pixel out has the
            // middle tone and the tip is dark.
            return std::min(dx, dy) > 0.5 ? CLEAR : tones[2 - int(std::max(dx, dy))];
        });
        return picture;
    }
    // Only the larger solids have room for an outline.
    const int margin = size >= 6 && kind.shape != Shape::Drop && kind.shape != Shape::Scrap;
    const double span = size - 2 * margin;
    // Used purely as a mask: what counts is which pixels are visible, not their colour.
    Canvas shape(size, size);
    if (kind.shape == Shape::Drop) {
        shape.disc(size / 2.0, size / 2.0, size / 2.0 - 0.1, WHITE);
    } else {
        // The size is the seed, so a rock and an ice chunk of size 4 have the same outline and
        // differ in colour alone.
        Rng rng(size);
        std::vector<Point> outline = corners(kind.shape, rng);
        for (Point& point : outline)
            point = {margin + point.x * span, margin + point.y * span};
        shape.polygon(outline, WHITE);
    }
    picture.shade([&](int x, int y) {
        if (!shape.get(x, y).visible())
            return CLEAR;
        // The upper edge is light, and above size 7 the highlight is thicker and leans to the
        // left. It is tested first, so a thin piece whose upper and lower edges meet turns light,
        // not dark.
        const bool top = !shape.get(x, y - 1).visible() || (size > 7 && !shape.get(x - 1, y - 2).visible());
        return tones[top ? 2 : shape.get(x + 1, y + 1).visible() ? 1 : 0];
    });
    if (margin > 0)
        picture.outline(SHADOW);
    return picture;
}

void paintParticles(Library& library) {
    const std::string prefix = "particles/particle-";
    for (const Kind& kind : KINDS)
        for (int size = kind.smallest; size <= kind.largest; ++size)
            library.add(prefix + kind.name + "-" + std::to_string(size), particle(library.palette(), kind, size));
    for (const int size : {27, 34})
        library.add(prefix + "stagecoach-wheel-" + std::to_string(size), paintWheel(library.palette(), size));
}

const RegisterPainter PARTICLES(paintParticles);

} // namespace
} // namespace bake
