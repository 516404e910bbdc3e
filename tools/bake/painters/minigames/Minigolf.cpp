// The minigolf course and the garden around it.

#include "bake/painters/minigames/Joinery.h"
#include "bake/painters/shared/Masonry.h"
#include "bake/painters/shared/Relief.h"

#include <cmath>

namespace bake {
namespace {

// These sizes and the lanes below must tally. Walls take 10 on each side, so a 329-wide lane ends
// at 339 of 349, and each 59-high gap starts at the row where one lane ends (71 or 191) and stops
// where the next begins (130 or 250).
constexpr int COURSE_WIDTH = 349;
constexpr int COURSE_HEIGHT = 321;
constexpr int WALL = 10;

struct Area {
    int x, y, width, height;
};

// Inside the walls: the three lanes and the two gaps that join them.
constexpr Area LANES[] = {
    {10, 10, 329, 61}, {10, 130, 329, 61}, {10, 250, 329, 61}, {278, 71, 61, 59}, {10, 191, 61, 59}};

// With a margin all round.
Canvas lanes(int margin) {
    // The extra WALL pixels on the right and below leave room for the walls' shadows, which fall 3
    // right and 4 down. A margin of WALL turns the lanes into the footprint of lanes and walls
    // together.
    Canvas shape(COURSE_WIDTH + WALL, COURSE_HEIGHT + WALL);
    for (const Area& lane : LANES)
        shape.fill(lane.x - margin, lane.y - margin, lane.width + 2 * margin, lane.height + 2 * margin, WHITE);
    return shape;
}

void plant(Library& library, Canvas& ground, int x, int y, int kind) {
    constexpr std::string_view petals[] = {"Ww5", "Iij", "YOo", "Cca", "Rrm"};
    // `kind` wraps round the five petal ramps but must not be negative; addBush plants no blooms
    // when it is.
    ground.blit(library.get("golf/bloom"), x - 3, y - 3, {.swap = library.palette().swap("Ww5", petals[kind % 5])});
}

// A round shrub, built up from sprigs that are lighter towards the sun. It bears flowers unless `kind` is negative.
void addBush(Library& library, Canvas& ground, int x, int y, int radius, int kind) {
    constexpr double GOLDEN_ANGLE = 2.39996;
    const Tones leaves{0x14282a, 0x1c3c30, 0x285634, 0x38723a, 0x52943e, 0x7cb848, 0xacd864};
    const Palette& palette = library.palette();
    const int middle = 2 * radius;
    // The i-th of `count` places that cover the shrub evenly, from its middle outward.
    const auto spot = [&](int i, int count) {
        // The square root spreads the places evenly by area instead of crowding them at the
        // middle. Adding the bush's own x turns each shrub by a different angle.
        const double reach = std::sqrt((i + 0.5) / count), angle = GOLDEN_ANGLE * i + x;
        return Point{reach * std::cos(angle), 0.85 * reach * std::sin(angle)};
    };

    Canvas bush(2 * middle, 2 * middle);
    bush.ellipse(middle, middle, radius, 0.85 * radius, leaves[1]);
    const int sprigs = radius * radius / 5;
    // Painted from the rim inwards, so that sprigs nearer the middle overlap the outer ones.
    for (int i = sprigs - 1; i >= 0; --i) {
        const Point at = spot(i, sprigs);
        // The brightest point lies up and to the left, at (-0.35, -0.45). At the far rim the
        // distance is about 1.5, so the sum is still just over 2 before the noise is added, and
        // tone - 2 stays within the ramp. Should the noise lift the tone to 7, Tones clamps it to
        // 6.
        const int tone = int(6.1 - 2.7 * std::hypot(at.x + 0.35, at.y + 0.45) + hashNoise(i, x, 2));
        const Swap lit{{{WHITE, leaves[tone]}, {palette['9'], leaves[tone - 1]}, {palette['8'], leaves[tone - 2]}}};
        blitAround(bush, library.get("golf/sprig").transformed({.flipX = i % 2 == 0, .swap = lit}),
                   middle + int((radius - 1) * at.x), middle + int((radius - 1) * at.y));
    }
    // Outlined before the blooms go on, so the line follows the leaves alone. The shadow is taken
    // last, from the finished shrub.
    bush.outline(leaves[0]);
    const int blooms = kind < 0 ? 0 : radius / 4;
    for (int i = 0; i < blooms; ++i) {
        const Point at = spot(i, blooms);
        plant(library, bush, middle + int(0.8 * radius * at.x), middle + int(0.8 * radius * at.y), kind);
    }
    blitAround(ground, bush.silhouette(SHADOW.faded(0.35)), x + 3, y + 4);
    blitAround(ground, bush, x, y);
}

Canvas pond(Library& library, int width, int height) {
    const Tones water{0x27408a, 0x2c58a8, 0x3670c8, 0x4890dc};
    Canvas pool = fieldstone(width, height, {0x2e2640, 0x433c58, 0x5c566e, 0x7b7690, 0xa09cb0, 0xc9c6d2}, 7, 4);
    pool.shade([&](int x, int y) {
        // Only the last 7 columns keep their stone, as a bank at the outer edge of the course,
        // where no lane's wall closes the bed. The column before them is a dark waterline.
        if (x >= width - 7)
            return pool.get(x, y);
        if (x == width - 8)
            return water[0];
        const bool glint = y % 4 == 0 && valueNoise(x / 5.0, y, 8) > 0.82;
        return glint ? rgb(0x8cd0f8) : water.banded(x, y, y / 45.0 + 0.4 * valueNoise(x / 30.0, y / 5.0, 2));
    });
    for (const auto& [x, y] : {std::pair{24, 12}, {38, 24}, {50, 14}, {172, 26}, {214, 12}, {228, 22}})
        pool.blit(library.get("golf/lily-pad"), x, y);
    plant(library, pool, 43, 24, 1);
    plant(library, pool, 219, 12, 0);
    pool.blit(library.get("golf/duck"), 104, 14);
    return pool;
}

// All that lies under the walls: mown turf, a flower bed and a pond between the lanes, and the walls' shadows.
Canvas green(Library& library) {
    const Tones turf{0x5c9e3e, 0x66aa42, 0x70b446, 0x7cbe4c};
    const Canvas inside = lanes(0), walled = lanes(WALL);
    Canvas course(inside.width(), inside.height());
    // The beds fill what the walled lanes leave free: the first lane with its wall ends at row 81
    // and the second begins at row 120, hence the height of 39. The two zeros only hold places,
    // since grain reads tones 2 to 4.
    course.blit(grain(268, 39, {0, 0, 0x35201c, 0x48291f, 0x53321f}, 5), 0, 81);
    course.blit(pond(library, 268, 39), 81, 201);
    for (int shrub = 0; shrub < 10; ++shrub)
        addBush(library, course, 15 + shrub * 26, 100 + shrub % 2 * 2, 11, shrub);

    // The turf goes on after the beds, and so covers any part of a shrub that hangs over the
    // walled area.
    course.shade([&](int x, int y) {
        Colour ground = course.get(x, y);
        if (walled.get(x, y).visible()) {
            const bool apron = std::hypot(x - 40.5, y - 40.5) < 24;
            const int stripe = apron ? 2 : (x + y + 7) / 22 % 2;
            ground = turf[stripe + (hashNoise(x, y / 2, 1) < 0.07 ? 1 : 0)];
        }
        // A pixel is shaded if the one 3 to the left and 4 up belongs to a wall, that is, to
        // `walled` but not to `inside`.
        const bool shaded = walled.get(x - 3, y - 4).visible() && !inside.get(x - 3, y - 4).visible();
        return shaded ? SHADOW.faded(0.3).over(ground) : ground;
    });

    // The rush mat of the tee, and chevrons mown into the turf to show the way.
    const auto weave = [](int x, int y) { return (x / 2 + y / 2) % 2 == 0 ? 'b' : 'n'; };
    blitAround(course, Relief(library.palette(), roundedShape(22, 22, 3)).rings({"N", "TBb"}).fill(weave), 315, 280);
    // The way runs left in the bottom lane, right in the middle one and left in the top one. With
    // a `way` of 1, arm 0 starts at x + 2 and arms -8 and 8 at x - 6, so the tip points right.
    for (const auto& [y, way] : {std::pair{280, -1}, {160, 1}, {40, -1}})
        for (const int x : {155, 175, 195})
            for (int arm = -8; arm <= 8; ++arm)
                course.fill(x - way * (std::abs(arm) - 4) - 2, y + arm, 5, 1, rgb(0x94cc5c));
    course.line(41, 35, 52, 30, mix(turf[2], SHADOW, 0.3));
    course.blit(library.get("golf/flag"), 39, 11);
    return course;
}

Canvas garden(Library& library) {
    Canvas lawn(SCENERY_WIDTH, SCENERY_HEIGHT);
    struct Shrub {
        int x, y, radius, kind;
    };
    // Each x counts from the middle. No radius reaches nearer to it than 198 pixels, which clears
    // the 349-wide course. Where shrubs overlap, the later one is in front.
    for (const auto& [x, y, radius, kind] : {Shrub{216, 134, 18, -1},
                                             {244, 28, 26, 1},
                                             {-228, 190, 22, 2},
                                             {-212, 216, 13, 0},
                                             {-250, 350, 30, -1},
                                             {-330, 96, 30, 4},
                                             {-298, 118, 16, -1},
                                             {326, 236, 28, 3},
                                             {356, 262, 17, -1},
                                             {400, 70, 36, -1},
                                             {-410, 270, 34, 1},
                                             {290, 372, 24, 0},
                                             {-420, 10, 28, -1},
                                             {430, 350, 30, 2}})
        addBush(library, lawn, MIDDLE + x, y, radius, kind);
    blitStanding(lawn, library.get("golf/peeper"), MIDDLE + 216, 121);
    for (const auto& [x, y] : {std::pair{-206, 110}, {-218, 116}, {226, 240}, {300, 130}, {-320, 280}})
        setDown(lawn, library.get("golf/toadstool"), MIDDLE + x, y);
    return lawn;
}

// White, for the game to tint, and see-through in the middle so that the ball shows.
Canvas aimRing(const Palette& palette) {
    constexpr int SIZE = 44;
    Canvas ring(SIZE, SIZE);
    ring.shade([&](int x, int y) {
        const double dx = x + 0.5 - SIZE / 2, dy = y + 0.5 - SIZE / 2, radius = std::hypot(dx, dy);
        const bool onBand = radius >= 15 && radius < 18;
        // Makes four points on the axes: the width allowed shrinks as the radius grows, from 6
        // pixels either side at 15 to none at 21.
        const bool onPoint = radius >= 15 && std::min(std::abs(dx), std::abs(dy)) < 21 - radius;
        return onBand || onPoint ? palette[dx + dy > 8 ? '9' : 'W'] : CLEAR;
    });
    ring.outline(palette['k']);
    return ring;
}

void paintMinigolf(Library& library) {
    struct Timber {
        std::string name;
        int width, height, nails;
    };
    // The lengths follow the lanes: 349 is the full width of the course and 59 the height of a
    // gap. Width plus height as the seed gives each of the five planks its own grain.
    for (const auto& [name, width, height, nails] : {Timber{"horizontal-long", 349, WALL, 7},
                                                     {"horizontal-short", 278, WALL, 6},
                                                     {"vertical-long", WALL, 201, 4},
                                                     {"vertical-short", WALL, 81, 2},
                                                     {"vertical-veryshort", WALL, 59, 2}}) {
        Canvas timber = plank(width, height, oak(), width + height);
        nail(library, timber, nails);
        library.add("minigames/minigolf-wood-" + name, timber);
    }
    // Any of its sides may face a lane, so all are bound in red alike, like the cushions that they are.
    library.add("minigames/minigolf-wood-corner",
                Relief(library.palette(), roundedShape(16, 16, 3)).rings({"N", "R", "r", "N", "T"}).fill('B'));
    library.add("minigames/minigolf-green", green(library));
    library.add("minigames/minigolf-garden", garden(library));
    library.add("minigames/minigolf-aim-ring", aimRing(library.palette()));
}

const RegisterPainter MINIGOLF(paintMinigolf);

} // namespace
} // namespace bake
