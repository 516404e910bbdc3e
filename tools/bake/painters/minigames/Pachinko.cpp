// The pachinko board, and the cellar in which it stands.

#include "bake/painters/minigames/Joinery.h"
#include "bake/painters/shared/Masonry.h"
#include "bake/painters/shared/Relief.h"

#include <cmath>

namespace bake {
namespace {

constexpr int BOARD_WIDTH = 448;
constexpr int BOARD_HEIGHT = 420;
constexpr int BORDER = 20;

// Dark paint with a harlequin pattern, quiet enough for a small rock to be followed across it.
Canvas backPlank(Library& library) {
    // Six of these stack up to the board's 420 rows, so the pattern has to join from plank to
    // plank: each lozenge has its points at row 0 and at row 0 of the plank below.
    constexpr int HEIGHT = BOARD_HEIGHT / 6;
    constexpr int LOZENGE = 68;
    Canvas wood = grain(BOARD_WIDTH, HEIGHT, {0, 0, 0x182446, 0x1b294e, 0x1d2d54}, 21);
    wood.shade([&](int x, int y) {
        // Adding 48 centres the first lozenge on x = 54, where the loop below puts the first lily.
        // Six lozenges of 68 then fill the 408 columns between the borders exactly.
        const double fromMiddle = std::abs((x + 48) % LOZENGE - LOZENGE / 2) / 34.0 + std::abs(y - HEIGHT / 2) / 35.0;
        return mix(wood.get(x, y), rgb(0x4a68b0), std::abs(fromMiddle - 1) < 0.02 ? 0.25 : fromMiddle < 1 ? 0.12 : 0);
    });
    for (int x = 54; x < BOARD_WIDTH - BORDER; x += LOZENGE)
        blitAround(wood, library.get("pattern/lily").silhouette(rgb(0x293c6e)), x, HEIGHT / 2);
    wash(wood, 0, HEIGHT - 1, BOARD_WIDTH, 1, SHADOW, 0.5);
    // The left side is shaded wider than the right, and twice over next to the border, as though
    // the light came from the left.
    for (const int reach : {4, 9})
        wash(wood, BORDER, 0, reach, HEIGHT, SHADOW, 0.3);
    wash(wood, BOARD_WIDTH - BORDER - 3, 0, 3, HEIGHT, SHADOW, 0.3);
    return wood;
}

// Oak, with a studded band of red lacquer let into it.
Canvas border(const Palette& palette, int length) {
    constexpr int STUD_PITCH = 30;
    Canvas timber = plank(length, BORDER, oak(), 9);
    int y = 4;
    for (const char ink : std::string_view("NuMmmmmmmMyN"))
        timber.fill(0, y++, length, 1, palette[ink]);
    const Canvas stud = Relief(palette, roundedShape(6, 6, 3)).ring("YyU").fill('y');
    // Studs start half a pitch in, at 15, 45 and so on, which puts the lozenges between them on
    // multiples of 30.
    for (int x = STUD_PITCH / 2; x < length; x += STUD_PITCH) {
        blitAround(timber, stud, x, BORDER / 2);
        const double between = x + STUD_PITCH / 2;
        timber.polygon({{between - 9, 10}, {between, 7}, {between + 9, 10}, {between, 13}}, palette['r']);
    }
    return timber;
}

// A red knob in a brass collar, on a fluted post.
Canvas post(const Palette& palette) {
    Canvas picture(24, 47);
    picture.blit(plank(24, 35, walnut(), 6), 0, 12);
    for (const int x : {5, 11, 17}) {
        picture.fill(x, 26, 1, 11, walnut()[0]);
        picture.fill(x + 1, 26, 1, 11, walnut()[5]);
    }
    Canvas head = Relief(palette, roundedShape(24, 24, 12)).rings({"k", "YyU", "yuu", "UuY"}).fill([](int x, int y) {
        // Distance is taken from (9, 8), up and to the left of the knob's centre, so the bands of
        // colour shift towards the light.
        return banded("IRrrmM", x, y, std::hypot(x - 9, y - 8) / 13);
    });
    // Only the lower half of the shadow is used, 3 rows below the knob's own lower half, so that
    // it falls on the post and shows beneath the knob.
    picture.blit(head.silhouette(SHADOW.faded(0.4)).cropped(0, 12, 24, 12), 0, 15);
    picture.blit(head, 0, 0);
    return picture;
}

// A dark pocket, to set off the prize that is written in it, with a brass plate where the rock lands.
Canvas slot(const Palette& palette) {
    Canvas pocket(34, 34);
    // The pocket is clear at the top and reaches its last tone at row 14, where the amount becomes
    // 1. Row 7 is halfway, at the middle tone.
    pocket.shade([&](int x, int y) { return Tones({CLEAR, SHADOW.faded(0.5), SHADOW}).banded(x, y, y / 14.0, 1); });
    // Only the top 6 of the plate's 10 rows fit into the pocket, so it seems to run on below.
    pocket.blit(Relief(palette, roundedShape(32, 10, 3)).rings({"k", "YyU"}).fill('u'), 1, 28);
    return pocket;
}

// A cask lying on its side, seen from the end.
Canvas cask(const Palette& palette) {
    constexpr int SIZE = 64;
    const Canvas staves = grain(SIZE, SIZE, walnut(), 2).transformed({.turns = 1});
    Canvas barrel = Relief(palette, roundedShape(SIZE, SIZE, SIZE / 2))
                        .rings({"k", "xqQ", "qQQ", "k", "Bbn", "bbn", "bnn", "NNb", "kNn"})
                        .fill('W');
    barrel.shade([&](int x, int y) {
        // White marks the cask's head: the fill above leaves it there, and here a joint every 11
        // columns or the staves replace it. A ring in that same white would be replaced too.
        return barrel.get(x, y) != WHITE ? barrel.get(x, y) : x % 11 == 4 ? palette['N'] : staves.get(x, y);
    });
    mount(barrel, Relief(palette, roundedShape(10, 10, 5)).rings({"k", "YyU"}).fill('u'), 27, 38);
    mount(barrel, Relief(palette, Canvas(4, 9, WHITE)).ring("k").fill('y'), 30, 42);
    return barrel;
}

Canvas cellar(Library& library) {
    const Palette& palette = library.palette();
    Canvas wall(SCENERY_WIDTH, SCENERY_HEIGHT);
    wall.fill(MIDDLE + BOARD_WIDTH / 2, 0, 7, SCENERY_HEIGHT, SHADOW.faded(0.5));
    const Canvas barrel = cask(palette);
    for (const int side : {-1, 1}) {
        // Mirrors a distance from the board's edge to either side. The result is a centre, so
        // callers that place by the left edge take off half the width, as with 32 for a 64-wide
        // cask.
        const auto out = [side](int distance) { return MIDDLE + side * (BOARD_WIDTH / 2 + distance); };
        glow(wall, out(17), 112, 80);
        blitAround(wall, library.get("tavern/sconce"), out(17), 120);
        // The three lower casks come first, so the two upper ones, 55 rows higher and about midway
        // between them, overlap them and look stacked.
        for (const auto& [distance, y] : {std::pair{70, 386}, {133, 386}, {196, 386}, {101, 331}, {164, 331}})
            mount(wall, barrel, out(distance) - 32, y - 64);

        mount(wall, plank(110, 7, oak(), 4), out(115) - 55, 190);
        for (const int distance : {74, 156})
            mount(wall, plank(6, 12, walnut(), 4), out(distance) - 3, 196);
    }

    const Canvas& bottle = library.get("tavern/bottle");
    const Canvas wine = bottle.transformed({.swap = palette.swap("LGgdD", "IRrmM")});
    constexpr int LEFT = MIDDLE - BOARD_WIDTH / 2, RIGHT = MIDDLE + BOARD_WIDTH / 2;
    // Each shelf spans 60 to 170 pixels from the board, so the offsets of the things on it must
    // stay within that range.
    for (const int x : {LEFT - 70, LEFT - 158, RIGHT + 161})
        blitStanding(wall, bottle, x, 191);
    for (const int x : {LEFT - 88, RIGHT + 144})
        blitStanding(wall, wine, x, 191);
    blitStanding(wall, library.get("tavern/tankard"), LEFT - 122, 191);
    blitStanding(wall, library.get("tavern/supper"), RIGHT + 84, 191);
    blitStanding(wall, library.get("tavern/mouse"), RIGHT + 118, 191);
    return wall;
}

void paintPachinko(Library& library) {
    const Palette& palette = library.palette();
    library.add("minigames/pachinko-bg-plank", backPlank(library));
    library.add("minigames/pachinko-horizontal-plank", border(palette, BOARD_WIDTH));
    library.add("minigames/pachinko-vertical-plank", border(palette, BOARD_HEIGHT).transformed({.turns = 3}));
    library.add("minigames/pachinko-bottom-segment", post(palette));
    library.add("minigames/pachinko-slot", slot(palette));
    library.add("minigames/pachinko-cellar", cellar(library));
}

const RegisterPainter PACHINKO(paintPachinko);

} // namespace
} // namespace bake
