// Blasts, smoke, lightning and sparkles, and the pictures of the special weapons that are made of them.

#include "bake/painters/shared/Masonry.h"
#include "bake/painters/shared/Relief.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Bakes the numbered frames of blasts, smoke and electric balls, and the icons of three special
// weapons, into the library. paintEffects passes frame numbers to explosion, zombieSmoke and
// lightningBall, which build a new canvas on every call. paintSpecialIcons draws on an iconScene,
// reusing addBolt and lightningBall, and finishes through addSpecialIcon. The random streams start
// from fixed values or from the frame and size, so baking again gives the same shapes.
constexpr int BLAST_FRAMES = 6;
constexpr int LIGHTNING_FRAMES = 4;

// Stacks similar stars, one per tone, each smaller by a fifth of the radius: four tones give
// scales 1, 0.8, 0.6 and 0.4, and a sixth would have no size left. The noise depends on the point
// alone, so the spikes of the layers line up.
Canvas starburst(int size, double radius, const Tones& tones) {
    constexpr int POINTS = 22;
    Canvas picture(size, size);
    for (int layer = 0; layer < int(tones.colours.size()); ++layer) {
        std::vector<Point> corners;
        for (int point = 0; point < POINTS; ++point) {
            const double reach =
                radius * (1 - layer * 0.2) * (point % 2 != 0 ? 0.5 : 0.7 + hashNoise(point, 0, 2) * 0.3);
            const double angle = point * 2 * PI / POINTS;
            corners.push_back({size / 2.0 + std::cos(angle) * reach, size / 2.0 + std::sin(angle) * reach});
        }
        picture.polygon(corners, tones[layer]);
    }
    return picture;
}

// A flash, a ball of fire that cools from the outside, and a ring of smoke that breaks up.
Canvas explosion(const Palette& palette, int frame) {
    constexpr int SIZE = 112;
    struct Stage {
        double ring, puff, core;
        const char *outer, *inner;
    };
    // A zero size switches a ring off: the first stage is the bare starburst, and the last has
    // lost its core.
    constexpr Stage STAGES[BLAST_FRAMES] = {
        {0, 0, 0, "O", "W"},           {17, 12, 13, "oOyY", "YWWW"}, {27, 15, 17, "mroOy", "OyYW"},
        {33, 14, 14, "KMmro", "roOy"}, {38, 10, 7, "K1234", "1mro"}, {42, 5, 0, "1234", "1"},
    };
    const Stage& stage = STAGES[frame];
    Canvas picture(SIZE, SIZE);
    if (frame < 2)
        picture = starburst(SIZE, frame == 0 ? 32 : 54, Tones(palette.ramp(frame == 0 ? "OYWW" : "oy")));
    const auto addRing = [&](int count, double ring, double puff, const char* tones) {
        // Seeding with the count gives a ring the same jitter in each frame, so its puffs travel
        // outwards instead of jumping about. An angle strays by at most 0.3 of a slot, so
        // neighbours keep their order.
        Rng rng(count);
        std::vector<Puff> puffs;
        for (int index = 0; index < count && puff > 0; ++index) {
            const double angle = (index + rng.real(-0.3, 0.3)) * 2 * PI / count;
            const double out = ring * rng.real(0.8, 1.1);
            puffs.push_back({SIZE / 2 + std::cos(angle) * out, SIZE / 2 + std::sin(angle) * out * 0.85 - frame,
                             puff * rng.real(0.7, 1.15)});
        }
        std::ranges::stable_sort(puffs, {}, &Puff::y);
        paintPuffs(picture, puffs, Tones(palette.ramp(tones)), 1);
    };
    addRing(13, stage.ring, stage.puff, stage.outer);
    // Drawn after the outer ring, so that the core lies over it.
    addRing(6, stage.ring * 0.45, stage.core, stage.inner);
    for (int spark = 0; spark < 16 && frame > 1; ++spark) {
        // Steps of 2.4 radians are close to the golden angle and scatter the sparks without
        // visible spokes. In the last frame they reach at most 53 from the middle, within the half
        // size of 56.
        const double out = (28 + frame * 5) * (0.75 + hashNoise(spark, 0, 1) * 0.25);
        picture.disc(SIZE / 2 + std::cos(spark * 2.4) * out, SIZE / 2 + std::sin(spark * 2.4) * out, 2.3 - frame * 0.28,
                     palette[frame < 4 ? 'Y' : 'O']);
    }
    return picture;
}

// It boils up from the ground, which is at y 43, and thins to wisps.
Canvas zombieSmoke(Library& library, int frame) {
    constexpr double SWELL[BLAST_FRAMES] = {0.55, 0.85, 1, 0.9, 0.6, 0.3};
    Canvas picture(44, 48);
    Rng rng(8);
    for (int index = 0; index < 14; ++index) {
        // Index 0 is the top of the column and 13 its foot, so the lower puffs are painted later
        // and overlap the higher ones.
        const double climb = (13 - index) / 13.0;
        const double x = 22 + std::sin(index * 2.4) * (6 + frame * 1.6);
        // The column's height is 6, 15, 24 and then 28, where it is capped. The last term goes on
        // lifting the whole cloud after that.
        const double y = 41 - climb * std::min(28, 6 + frame * 9) - frame * 1.4;
        const Tones tones(library.palette().ramp(index % 3 == 0 ? "fegL" : "VvpP"));
        paintPuffs(picture, {{x, y, SWELL[frame] * rng.real(5, 8)}}, tones, 0.7);
    }
    if (frame >= 2 && frame <= 4)
        blitAround(picture, library.get("weapons/zombiespell"), 22, 40 - frame * 8);
    return picture;
}

// Steps along a straight axis and puts each kink on alternate sides of it, measured from the axis,
// so the strays never add up. A length of 30 gives 8 steps of 3.5; one below 3.5 draws nothing.
// The bolt has a canvas of its own so that the fringe goes round it alone, not round what the
// picture already holds.
void addBolt(Canvas& picture, Point from, double angle, double length, Colour core, Colour fringe, Rng& rng) {
    Canvas bolt(picture.width(), picture.height());
    constexpr double KINK = 3.5;
    Point last = from;
    for (int step = 1; step * KINK <= length; ++step) {
        const double aside = (step % 2 * 2 - 1) * rng.real(0.6, 2.2);
        const Point next{from.x + std::cos(angle) * step * KINK - std::sin(angle) * aside,
                         from.y + std::sin(angle) * step * KINK + std::cos(angle) * aside};
        bolt.line(int(last.x), int(last.y), int(next.x), int(next.y), core);
        last = next;
    }
    bolt.outline(fringe);
    picture.blit(bolt, 0, 0);
}

// The tones run from the halo to the core.
Canvas lightningBall(int size, double radius, const Tones& tones, int frame) {
    constexpr int BOLTS = 5;
    const double middle = size / 2.0;
    Canvas picture(size, size);
    Rng rng(frame + size);
    picture.disc(middle, middle, radius + 3, tones[1].faded(0.3));
    // Neighbouring bolts are 72 degrees apart, and a frame turns them by 0.37 of that, about 27
    // degrees. The random stream is shared, so they kink differently.
    for (int bolt = 0; bolt < BOLTS; ++bolt)
        addBolt(picture, {middle, middle}, (bolt + frame * 0.37) * 2 * PI / BOLTS, middle - 1.5, tones[3], tones[0],
                rng);
    // Largest first, or the core would be covered. A radius of 4.5 gives discs of 4.4, 3.3 and
    // 2.2, and odd frames add 0.6, which makes the ball throb.
    for (int ring = 1; ring < 4; ++ring)
        picture.disc(middle, middle, radius + 1 - ring * 1.1 + frame % 2 * 0.6, tones[ring]);
    return picture;
}

void paintEffects(Library& library) {
    const Palette& palette = library.palette();
    for (int frame = 0; frame < BLAST_FRAMES; ++frame) {
        library.add("game/explosion" + std::to_string(frame + 1), explosion(palette, frame));
        library.add("game/zombie-smoke" + std::to_string(frame + 1), zombieSmoke(library, frame));
    }
    for (int frame = 0; frame < LIGHTNING_FRAMES; ++frame) {
        const std::string number = std::to_string(frame + 1);
        library.add("weapons/electric-ball" + number, lightningBall(20, 4.5, Tones(palette.ramp("pPIW")), frame));
        library.add("weapons/rock-ball-lightning" + number, lightningBall(34, 8, Tones(palette.ramp("acCW")), frame));
    }
    int size = 1;
    for (const Canvas& star : library.frames("sparkle/blue-")) {
        const std::string name = "game/blessing-star" + std::to_string(size++);
        library.add(name + "-blue", star);
        library.add(name + "-purple", star.transformed({.swap = library.swap("purple-sparkle")}));
    }
}

constexpr int ICON_SIZE = 54;

// Battlements under a sky.
Canvas iconScene(const Tones& sky) {
    Canvas scene(ICON_SIZE, ICON_SIZE);
    scene.shade([&](int x, int y) { return sky.banded(x, y, y / 46.0); });
    const Tones stone{0x1b1426, 0x241c34, 0x2e2640, 0x342c48, 0x433c58, 0x5c566e};
    Canvas wall = coursedStone(ICON_SIZE, 10, stone, {5, 6, 9, 0.3}, 1);
    crenellate(wall, 5, 5, 13, 4, stone);
    scene.blit(wall, 0, ICON_SIZE - wall.height());
    return scene;
}

// Takes the icon by value because it is changed twice: the tag is stamped on before the first
// picture is stored, then the same canvas is greyed for the disabled one.
void addSpecialIcon(Library& library, const std::string& id, Canvas icon) {
    // A tag for the price, which is written over this corner. Its other two sides lie outside the picture.
    const Canvas tag = Relief(library.palette(), roundedShape(40, 24, 6)).rings({"k", "Yyu", "k"}).fill('K');
    icon.blit(tag, ICON_SIZE - 29, ICON_SIZE - 17);
    library.add("buttons/specialweapon-" + id, icon);
    const Tones ash(library.palette().ramp("K12345"));
    // The weights add up to 10, so white gives 2550 / 480 = 5, the last of the six ash tones, and
    // black gives 0. Each pixel reads only itself, so the icon can be recoloured in place.
    icon.shade([&](int x, int y) {
        const Colour colour = icon.get(x, y);
        return ash[(colour.r * 3 + colour.g * 6 + colour.b) / 480];
    });
    library.add("buttons/specialweapon-" + id + "-disabled", icon);
}

void paintSpecialIcons(Library& library) {
    const Palette& palette = library.palette();
    Canvas avalanche = iconScene(Tones(palette.ramp("AacC")));
    struct Falling {
        const char* rock;
        int x, y;
    };
    for (const auto& [rock, x, y] :
         {Falling{"pebble", 27, 7}, {"cobble", 28, 24}, {"standard", 10, 9}, {"heavy", 43, 21}, {"boulder", 13, 34}}) {
        // The outer two streaks start 4 lower than the middle one. They are drawn before the rock,
        // which then lies over them.
        for (const int trail : {-4, 0, 4})
            avalanche.fill(x + trail, y - 20 + std::abs(trail), 1, 16, palette['X']);
        blitAround(avalanche, library.get(std::string("weapons/rock-") + rock), x, y);
    }
    addSpecialIcon(library, "rockavalanche", avalanche);

    Canvas storm = iconScene(Tones(palette.ramp("kVAa")));
    Rng rng(5);
    // Since y runs downwards, these angles fan out below the ball. The clouds and then the ball
    // are painted later, and the ball hides the point where the bolts meet.
    for (const double angle : {0.9, 1.6, 2.3})
        addBolt(storm, {27, 24}, angle, 30, WHITE, palette['c'], rng);
    paintPuffs(storm, {{3, 4, 9}, {50, 3, 10}, {38, 0, 9}, {15, 1, 9}, {27, -2, 8}}, Tones(palette.ramp("K123")), 0.5);
    blitAround(storm, lightningBall(44, 11, Tones(palette.ramp("acCW")), 1), 27, 24);
    addSpecialIcon(library, "balllightning", storm);

    Canvas shower = iconScene(Tones(palette.ramp("kVMmr")));
    // A Puff serves here as the place and radius of a fireball. The third matches the spot where
    // the meteorite is drawn below; the other two stay bare flames.
    for (const Puff& head : {Puff{6, 9, 2.5}, {46, 29, 3.5}, {17, 28, 12}}) {
        const Tones flame(palette.ramp("roOY"));
        for (int layer = 0; layer < 4; ++layer)
            for (double back = 0; back < 1; back += 0.04) {
                // The tail streams up and to the right while its discs shrink towards nothing. The
                // outermost layer stretches to 3.4 radii and the innermost to 1.6, so the bright
                // tones stay near the head.
                const double along = back * head.radius * (3.4 - layer * 0.6);
                shower.disc(head.x + along * 0.7, head.y - along * 0.8,
                            (head.radius + 1) * (1 - layer * 0.2) * (1 - back), flame[layer]);
            }
    }
    blitAround(shower, library.get("weapons/rock-meteorite"), 17, 28);
    addSpecialIcon(library, "meteoriteshower", shower);
}

const RegisterPainter EFFECTS(paintEffects);
const RegisterPainter SPECIAL_ICONS(paintSpecialIcons);

} // namespace
} // namespace bake
