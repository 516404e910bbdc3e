// The main menu's castle on its crag, and the hills behind. The menu dims both by half, so they are painted bright.

#include "bake/painters/shared/Masonry.h"
#include "bake/painters/shared/Trees.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Composes the menu's castle picture and a separate strip of hills. castle paints its buildings
// from back to front through addBuilding, then the window, glow, gate and pines, and lays the crag
// over their feet before adding the birds. Positions hang on two shared constants, MIDDLE for the
// axis and FOOTING for the ground line, so moving either shifts buildings, road and crag together.
// landscape shares nothing with the castle but the painting helpers.
constexpr int WIDTH = 340;
constexpr int HEIGHT = 235;
constexpr int MIDDLE = WIDTH / 2;
// Walls run 8 rows deeper than this, so that they still have a foot where the uneven top of the
// crag dips.
constexpr int FOOTING = 186;

// A tiled cone that flares at the eaves.
Canvas spire(int width, int height) {
    const Tones tiles{0x551a36, 0x8c2240, 0xb83040, 0xe0504c, 0xf8846a};
    Canvas roof(width, height);
    roof.shade([&](int x, int y) {
        // The half width grows from about 0.6 at the tip to half the width at the eaves. The power
        // above 1 keeps it slimmer than a straight cone on the way: half way down it has about
        // 0.42 of its spread, not 0.5.
        const double reach = 0.6 + width / 2.0 * std::pow((y + 1.0) / height, 1.25);
        const double across = (x + 0.5 - width / 2.0) / reach;
        if (std::abs(across) > 1)
            return CLEAR;
        const bool joint = y % 4 == 3 || (x + y / 4 * 2) % 5 == 0;
        // Light comes from the left: the tone falls from int(4.6) = 4 at the left edge to int(1.2)
        // = 1 at the right, which leaves one step for a joint to darken. The narrow tip gets no
        // joints.
        return tiles[int(2.9 - across * 1.7) - (joint && y > 5)];
    });
    return roof;
}

struct Building {
    int x, top, width; // x is of its middle, from the castle's.
    int spireHeight;   // 0 for battlements.
    // The strength of the bluish wash, from 0 at the front to 0.45 for the farthest towers.
    double haze;
};

// Builds the tower on a layer as large as the scene, so that the haze tints this building and not
// those already painted behind it. The windows come after the wash and keep their full glow.
void addBuilding(Library& library, Canvas& scene, const Building& building) {
    const Tones stone{0x6c6888, 0x8884a2, 0xa4a2ba, 0xb0aec4, 0xc2c0d0, 0xe8e4e4};
    const auto [offset, top, width, spireHeight, haze] = building;
    const int x = MIDDLE + offset;
    Canvas body = coursedStone(width, FOOTING + 8 - top, stone, {5, 6, 10, 0.4}, x);
    addCorbels(body, 9, 7, stone);
    roundOff(body);
    Canvas head = coursedStone(width + 4, 11, stone, {5, 6, 10, 0.4}, top);
    addLedge(head, 8, 3, stone);
    if (spireHeight == 0)
        crenellate(head, 5, 4, 9, 4, stone);
    roundOff(head);
    // The head takes the place of these rows. Left in, they would show through wherever the head
    // is clear.
    body.fill(0, 0, width, 8, CLEAR);

    Canvas layer(WIDTH, HEIGHT);
    layer.blit(body, x - width / 2, top);
    layer.blit(head, x - head.width() / 2, top);
    if (spireHeight > 0) {
        blitStanding(layer, spire(width + 10, spireHeight), x, top + 3);
        // The spire's tip is at top + 3 - spireHeight, so the pennant's foot sits 2 rows below it.
        blitStanding(layer, library.get("menu/pennant"), x + 6, top + 5 - spireHeight);
    }
    wash(layer, 0, 0, WIDTH, HEIGHT, rgb(0x3c4c90), haze);
    const int columns = std::max(1, width / 22);
    for (int y = top + 26, floor = 0; y < FOOTING - 16; y += 24, ++floor)
        for (int column = 0; column < columns; ++column) {
            // Centres the columns on the building: three stand at -18, 0 and 18, and a single one
            // at 0.
            const int windowX = x + (column * 2 + 1 - columns) * 9;
            castLight(layer, windowX, y, 9, rgb(0xffc060));
            blitAround(layer, library.get(floor % 2 == 0 ? "menu/window" : "menu/small-window"), windowX, y);
        }
    mount(scene, layer, 0, 0);
}

// The crag sinks into the black ground that the menu lays beside it, and a lit road winds down from the gate.
void addCrag(Canvas& scene) {
    const Tones rock{0x141428, 0x242844, 0x384060, 0x444e70, 0x566284, 0x74809c};
    const Canvas boulders = fieldstone(WIDTH, HEIGHT, rock, 9, 2);
    const Tones grass{0x22432f, 0x376b35, 0x62a83b};
    const Tones road{0x3c3040, 0x806050, 0xc8985c, 0xf0cc80};
    for (int x = 0; x < WIDTH; ++x) {
        const double out = std::abs(x - MIDDLE) / double(MIDDLE);
        // The sixth power keeps the crown nearly level under the castle and drops it steeply at
        // the sides: less than 1 row half way out, but 44 at the edge.
        const int top = FOOTING - 2 + int(std::pow(out, 6) * 44 + valueNoise(x / 7.0, 0, 4) * 4);
        for (int y = top; y < HEIGHT; ++y) {
            const int down = y - FOOTING, turfDepth = 3 + int(hashNoise(x / 2, 0, 3) * 4);
            Colour colour = y - top < turfDepth ? grass[2 - (y - top + 1) / 2] : boulders.get(x, y);
            // Darkens in steps of 8 rows, and further towards the sides. At the left edge the
            // ground starts some 42 rows below the footing, where 5 * 0.16 + 5 * 0.08 is over 1,
            // so it is wholly black.
            colour = mix(colour, rgb(0), std::clamp(down / 8 * 0.16 + int(out * out * 5) * 0.08, 0.0, 1.0));
            // Distance from the middle of the road in half widths. The bends swing wider and the
            // road broadens as it nears the viewer. It replaces the darkened colour, so it stays
            // lit.
            const double offRoad = std::abs(x - MIDDLE - std::sin(down / 8.0) * down * 0.45) / (10 + down * 0.25);
            if (offRoad < 1)
                colour = road.banded(x, y, 1 - down / 75.0 - offRoad * offRoad * 0.3 - (down % 4 == 3) * 0.3);
            scene.set(x, y, colour);
        }
    }
}

Canvas castle(Library& library) {
    // The order decides what covers what, so a new building must be put in by its depth.
    constexpr Building BACK_TO_FRONT[] = {
        {-58, 72, 18, 30, 0.45},  {62, 62, 18, 32, 0.45}, {-28, 52, 16, 28, 0.3}, {4, 44, 26, 36, 0.25},
        {0, 82, 72, 0, 0.18},     {-76, 136, 76, 0, 0.2}, {76, 136, 76, 0, 0.2},  {-116, 108, 28, 36, 0.05},
        {116, 108, 28, 36, 0.05}, {0, 132, 42, 0, 0.1},   {-30, 118, 19, 0, 0},   {30, 118, 19, 0, 0},
    };
    Canvas scene(WIDTH, HEIGHT);
    for (const Building& building : BACK_TO_FRONT)
        addBuilding(library, scene, building);
    blitAround(scene, library.get("menu/rose-window"), MIDDLE, 118);
    castLight(scene, MIDDLE, FOOTING - 10, 30, rgb(0xffb050));
    blitStanding(scene, library.get("menu/gate"), MIDDLE, FOOTING + 2);
    const Tones leaves{0x16303a, 0x22504a, 0x347054, 0x52945c};
    // x also goes to paintTree as its last argument, so the pines need not look alike. Those more
    // than 130 from the middle stand 16 rows lower, where the crag falls away.
    for (const auto& [x, height] : {std::pair{16, 40}, {30, 50}, {88, 24}, {246, 20}, {310, 52}, {325, 36}})
        blitStanding(scene, paintTree(Tree::Pine, height, leaves, x), x,
                     FOOTING + (std::abs(x - MIDDLE) > 130 ? 20 : 4));
    addCrag(scene);
    scene.blit(library.get("menu/birds"), 74, 44);
    return scene;
}

// Three ranks of wooded hills, the last as black as the ground below it.
Canvas landscape() {
    Canvas land(683, 36);
    const Colour ranks[] = {rgb(0x4c74a4), rgb(0x243c68), rgb(0)};
    for (int rank = 0; rank < 3; ++rank) {
        const Tones flat({ranks[rank]});
        for (int x = 0; x < land.width(); ++x) {
            // Nearer ranks start 11 rows lower and have gentler relief.
            const int top = rank * 11 + int(fractalNoise(x / 70.0, 0, rank + 5, 3) * (20 - rank * 5));
            land.fill(x, top, 1, land.height(), flat[0]);
            // The slow noise gathers the trees into woods with bare stretches between them. The
            // farthest rank has none.
            if (rank > 0 && hashNoise(x, rank, 1) < valueNoise(x / 40.0, 0, rank) * 0.4)
                blitStandingWrapped(land, paintTree(Tree::Pine, 6 + rank * 2 + x % 5, flat, x), x, top + 3);
        }
    }
    return land;
}

void paintMenuScene(Library& library) {
    library.add("misc/menu-castle", castle(library));
    library.add("misc/menu-landscape", landscape());
}

const RegisterPainter MENU_SCENE(paintMenuScene);

} // namespace
} // namespace bake
