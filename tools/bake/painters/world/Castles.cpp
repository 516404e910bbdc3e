// The four castles. Their walls keep to the middle tones and their ornaments stay high, out of the walkers' way.

#include "bake/painters/world/Castle.h"

namespace bake {
namespace {

// The row, 148, at which the wall's plinth starts. Arches end here and buttresses widen 14 rows
// above it.
constexpr int PLINTH = WALL_HEIGHT - 34;

// A pier from `top` to the ground, which steps out once on the way.
void addButtress(Canvas& wall, int centerX, int top, const Tones& tones) {
    // The narrow pier is drawn the whole way down, and the wide one, from row 134, then covers its
    // lower part.
    for (const auto& [width, y] : {std::pair{11, top}, {15, PLINTH - 14}}) {
        Canvas pier = coursedStone(width, wall.height() - y, tones, {9, width, width, 0.4}, centerX);
        addLedge(pier, 0, 4, tones);
        roundOff(pier);
        // The shadow goes down before the pier, which hides most of it. For a width of 11 it spans
        // 10 columns from the centre, and 4 of them show on the right, away from the light.
        wash(wall, centerX, y + 3, width / 2 + 5, wall.height(), SHADOW, 0.25);
        wall.blit(pier, centerX - width / 2, y);
    }
}

// Heavier, darker stone at the foot.
void addPlinth(Canvas& surface, const Tones& tones, const Tones& trim, double wear) {
    constexpr int HEIGHT = WALL_HEIGHT - PLINTH;
    Canvas plinth = coursedStone(surface.width(), HEIGHT, tones, {11, 18, 28, wear}, 41);
    wash(plinth, 0, 0, plinth.width(), HEIGHT, SHADOW, 0.15);
    // Laid two rows low, because the ledge covers the seam at the top; the last two rows fall
    // below the foot. Measured from the surface's own foot, so that walls and the taller towers
    // get the same plinth.
    surface.blit(plinth, 0, surface.height() - HEIGHT + 2);
    addLedge(surface, surface.height() - HEIGHT, 3, trim);
}

// The head of a stone tower, which oversails its shaft on brackets.
Canvas stoneTop(const Tones& trim, const Bond& bond) {
    Canvas top = coursedStone(TOP_WIDTH, TOP_HEIGHT, trim, bond, 17);
    addLedge(top, 7, 3, trim);
    addLedge(top, TOP_HEIGHT - 4, 4, trim);
    // Comes last, to cut the teeth from the finished stone. The gaps are 5 deep and the upper
    // ledge starts at row 7, so the ledge stays whole.
    crenellateTop(top, trim);
    return top;
}

Canvas stoneTower(const Tones& stone, const Tones& trim, const Bond& bond) {
    Canvas tower = coursedStone(TOWER_WIDTH, TOWER_HEIGHT, stone, bond, 23);
    for (int y = 0, course = 0; y < TOWER_HEIGHT; y += bond.courseHeight, ++course) {
        // Long and short corner stones take turns, one to a course of the bond, so their joints
        // line up with the shaft's. The course height must be above zero or the loop never ends.
        const int length = course % 2 == 0 ? 9 : 6;
        const Canvas quoin = coursedStone(length, bond.courseHeight, trim, {bond.courseHeight, 9, 9, bond.wear}, y * 2);
        tower.blit(quoin, 0, y);
        tower.blit(quoin, TOWER_WIDTH - length, y);
    }
    // Right below the rows that the tower's top will cover. The plinth follows the corner stones,
    // so that it runs over them.
    addCorbels(tower, TOP_HEIGHT, 10, trim);
    addPlinth(tower, trim, trim, bond.wear);
    return tower;
}

// A homely grey keep among the wheat fields.
void paintFarmKeep(Library& library) {
    const Tones stone{0x2f2c42, 0x44445c, 0x575a72, 0x62667d, 0x72768b, 0x8f93a3};
    const Tones trim{0x3a3648, 0x555368, 0x6e6e82, 0x7f8090, 0x9393a0, 0xbcb9b8};
    const Tones grass{0x2b5634, 0x437c38, 0x62a83b, 0x8cc648};
    const Colour moss = rgb(0x2c4a38);
    const Bond bond{8, 11, 21, 0.7};

    Canvas wall = coursedStone(WALL_WIDTH, WALL_HEIGHT, stone, bond, 1);
    addPlinth(wall, stone, stone, bond.wear);
    // Half a wall apart, 156, so the spacing stays even where the wall's two ends meet. Both stand
    // 78 from the centrepiece at 175 and carry the torches below.
    for (const int x : {97, 253})
        addButtress(wall, x, 52, stone);
    // The stain goes on before the ledge, corbels and battlements, so that these pale dressings
    // stay unstained.
    weather(wall, moss, 30);
    addLedge(wall, 17, 4, trim);
    addCorbels(wall, 21, 13, trim);
    crenellate(wall, 8, 10, 26, 10, trim);
    // Banners and the slits under them stand 39 to either side of the shuttered window at 175,
    // which addCastle moves to the middle.
    addFittings(library, wall,
                {{"wheat-banner", 136, 40},
                 {"wheat-banner", 214, 40},
                 {"arrow-slit", 62, 44},
                 {"shuttered-window", 175, 48, FIRELIGHT},
                 {"cat-window", 284, 60, FIRELIGHT},
                 {"torch", 97, 84, FIRELIGHT},
                 {"torch", 253, 84, FIRELIGHT},
                 {"arrow-slit", 136, 98},
                 {"arrow-slit", 214, 98},
                 {"arrow-slit", 28, 98},
                 {"nest", 253, 41},
                 {"drain", 175, 170},
                 {"mooring-ring", 128, 158},
                 {"mooring-ring", 284, 158}});
    // Creepers come after the fittings and may grow over them. The weeds are last, to stand before
    // everything at the foot.
    addCreeper(library, wall, 60, 84);
    addCreeper(library, wall, 230, 52);
    addWeeds(wall, grass, 1);

    Canvas tower = stoneTower(stone, trim, bond);
    weather(tower, moss, 34);
    addFittings(library, tower, {{"arrow-slit", 25, 88}, {"arrow-slit", 25, 160}});
    addCreeper(library, tower, 12, 60);
    addWeeds(tower, grass, 2);

    const Tones earth{0x1b1420, 0x21171f, 0x2a1c20, 0x2f1f21, 0x362422, 0x402a24};
    Canvas top = stoneTop(trim, bond);
    addFittings(library, top, {{"tower-window", 30, 18}});
    // The values follow the order of the fields in Castle. The trim and arch given here shape the
    // windows of the defenders, and the last number is the centrepiece.
    addCastle(library, {"castle1", wall, tower, top, turf(grass, earth, 1), trim, Arch::Round, 175});
}

// A fortified abbey on the moor, with a blind arcade and more graves than monks.
void paintAbbey(Library& library) {
    const Tones stone{0x2a2342, 0x3c345a, 0x4f4772, 0x594f7e, 0x665c8c, 0x8078a4};
    // Greener than the stone, so that the abbey keeps its shape against a purple dawn.
    const Tones trim{0x2a2c44, 0x404862, 0x58647a, 0x67768a, 0x7e8e9c, 0xa8bab8};
    const Tones heath{0x2f2a48, 0x4a4a5c, 0x66726c, 0x9a78a8};
    const Colour damp = rgb(0x1a4048), ghostLight = rgb(0x3fdfb0), glassLight = rgb(0xc86ad8);
    const Bond bond{10, 15, 26, 0.9};
    // Four bays make exactly one wall, 4 * 78 = 312, so the arcade goes on without a break where
    // its ends meet. A new bay width must divide the wall as well.
    constexpr int BAY = 78, ARCH_WIDTH = 52, ARCH_TOP = 34;

    Canvas wall = coursedStone(WALL_WIDTH, WALL_HEIGHT, stone, bond, 2);
    const Canvas recess = archShape(ARCH_WIDTH, PLINTH - ARCH_TOP, Arch::Pointed);
    for (int x = 0; x < WALL_WIDTH; x += BAY) {
        Canvas bay = coursedStone(ARCH_WIDTH, recess.height(), stone, {6, 8, 13, 0.6}, x + 3);
        bay.shade([&](int column, int y) {
            // The same arch, moved 8 right and 7 down, marks what the light reaches. The strip it
            // leaves along the left and upper edge gets the deeper shadow, which makes the recess
            // look sunk.
            const double depth = recess.get(column - 8, y - 7).visible() ? 0.2 : 0.45;
            return recess.get(column, y).visible() ? mix(bay.get(column, y), SHADOW, depth) : CLEAR;
        });
        bay.blit(archFrame(ARCH_WIDTH, recess.height(), Arch::Pointed, 4, trim), 0, 0);
        // Puts the arches' centres at 48, 126, 204 and 282, where the lancets, banners and niches
        // below are hung. The centrepiece, 204, is one of them.
        wall.blit(bay, x + 22, ARCH_TOP);
    }
    addPlinth(wall, stone, trim, bond.wear);
    // From 9 in steps of a bay, the piers fall midway between arches: one arch ends at 73, the
    // next starts at 100, and a pier stands at 87.
    for (int x = 9; x < WALL_WIDTH; x += BAY)
        addButtress(wall, x, 62, stone);
    weather(wall, damp, 44);
    addLedge(wall, 19, 4, trim);
    crenellate(wall, 4, 18, 26, 5, trim);
    for (int x = 9; x < WALL_WIDTH; x += 26) {
        // Cuts a narrower notch below each gap, starting at row 5, the depth given to crenellate,
        // and at the same pitch of 26. The bright row under it reads as a lit sill. The ledge at
        // 19 lies lower and isn't touched.
        wall.fill(x, 5, 8, 7, CLEAR);
        wall.fill(x, 12, 8, 1, trim[5]);
    }
    addFittings(library, wall,
                {{"lancet", 48, 58, glassLight},
                 {"lancet", 204, 58, glassLight},
                 {"raven-banner", 126, 60},
                 {"raven-banner", 282, 60},
                 {"gargoyle", 87, 26},
                 {"gargoyle", 243, 26},
                 {"bat", 165, 23},
                 {"bat", 173, 23},
                 {"bat", 14, 23},
                 {"ghost-lantern", 87, 88, ghostLight},
                 {"ghost-lantern", 243, 88, ghostLight},
                 {"skull-niche", 126, 112},
                 {"skull-niche", 282, 112},
                 {"cobweb", 31, 100},
                 {"cobweb", 187, 122},
                 {"drain", 204, 170}});
    addWeeds(wall, heath, 3);

    Canvas tower = stoneTower(stone, trim, bond);
    weather(tower, damp, 44);
    addFittings(library, tower, {{"gargoyle", 25, 56}, {"arrow-slit", 25, 90}, {"skull-niche", 25, 162}});
    addWeeds(tower, heath, 4);

    const Tones peat{0x14101f, 0x181325, 0x1e182d, 0x221b33, 0x282039, 0x302744};
    Canvas top = stoneTop(trim, bond);
    addFittings(library, top, {{"lancet", 30, 13}});
    addCastle(library, {"castle2", wall, tower, top, turf(heath, peat, 2), trim, Arch::Pointed, 204});
}

// A beam right across, with its pegs.
void addRail(Library& library, Canvas& surface, int y, const Tones& timber) {
    mount(surface, boards(surface.width(), 6, timber, 6, y), 0, y);
    // Steps by the width of a wall tile, so the pegs sit alike in all eight. The tower gets a
    // single peg, at 8, and the top two, at 8 and 47.
    for (int x = 8; x < surface.width() - 4; x += 39)
        mount(surface, library.get("wall/beam-end"), x, y);
}

// A hunters' fort in the mountains: a stockade on a bank of mossy boulders.
void paintHillFort(Library& library) {
    const Tones stone{0x2c2f39, 0x40464e, 0x525a60, 0x5c6568, 0x6b7473, 0x868e84};
    const Tones timber{0x33201f, 0x4a2f27, 0x5d3c2c, 0x6d4830, 0x805737, 0xa67646};
    const Tones oak{0x2f1c1c, 0x53321f, 0x66402a, 0x7c5030, 0x96633a, 0xbf8a52};
    const Tones ferns{0x1f4038, 0x2f6046, 0x4c8446, 0xa08c48};
    const Colour moss = rgb(0x2f5236);
    constexpr int STOCKADE_HEIGHT = 88;

    Canvas wall = fieldstone(WALL_WIDTH, WALL_HEIGHT, stone, 11, 3);
    weather(wall, moss, 52);
    // The boulders are weathered first and then cleared from the upper 88 rows. The timber
    // therefore takes no moss, and no stone shows behind the stockade where its outline leaves
    // gaps.
    wall.fill(0, 0, WALL_WIDTH, STOCKADE_HEIGHT, CLEAR);
    wall.blit(stockade(WALL_WIDTH, STOCKADE_HEIGHT, timber, 8, 3), 0, 0);
    wash(wall, 0, STOCKADE_HEIGHT, WALL_WIDTH, 9, SHADOW, 0.3);
    // A short piece of stockade turned upside down, of which the lower 18 rows are kept: its heads
    // now point downwards, as struts under the overhang.
    Canvas strut = stockade(6, 30, oak, 6, 1).transformed({.flipY = true});
    for (int x = 7; x < WALL_WIDTH; x += 39)
        mount(wall, strut.cropped(0, 12, 6, 18), x, STOCKADE_HEIGHT);
    // The lower rail covers rows 83 to 88, hiding both the seam between timber and stone and the
    // upper ends of the struts, so it must follow them.
    for (const int y : {20, STOCKADE_HEIGHT - 5})
        addRail(library, wall, y, oak);
    addFittings(library, wall,
                {{"timber-window", 68, 44, FIRELIGHT},
                 {"timber-window", 224, 44, FIRELIGHT},
                 {"antlers", 146, 34},
                 {"crossed-axes", 146, 54},
                 {"kite-shield", 29, 25},
                 {"pine-hanging", 107, 26},
                 {"pine-hanging", 185, 26},
                 {"kite-shield", 263, 25},
                 {"owl-hole", 292, 48},
                 {"lantern", 107, 93, FIRELIGHT},
                 {"lantern", 263, 93, FIRELIGHT},
                 {"arrow-slit", 185, 112},
                 {"arrow-slit", 29, 112},
                 {"firewood", 150, 174}});
    addCreeper(library, wall, 222, 62);
    addWeeds(wall, ferns, 5);

    Canvas tower = fieldstone(TOWER_WIDTH, TOWER_HEIGHT, stone, 9, 5);
    wash(tower, 0, 0, TOWER_WIDTH, TOWER_HEIGHT, SUNLIGHT, 0.08);
    weather(tower, moss, 52);
    // A corner post on either side. The position doubles as the last argument, so that the two
    // differ, and the rails come afterwards to lie across both.
    for (const int x : {0, TOWER_WIDTH - 7})
        mount(tower, stockade(7, TOWER_HEIGHT, oak, 7, x), x, 0);
    for (const int y : {TOP_HEIGHT + 8, 125})
        addRail(library, tower, y, oak);
    addFittings(library, tower, {{"arrow-slit", 25, 88}, {"arrow-slit", 25, 160}});
    addWeeds(tower, ferns, 6);

    Canvas top = stockade(TOP_WIDTH, TOP_HEIGHT, oak, 6, 9);
    for (const int y : {10, TOP_HEIGHT - 6})
        addRail(library, top, y, oak);
    addFittings(library, top, {{"antlers", 30, 21}});

    const Tones rock{0x14141c, 0x191a21, 0x1f2228, 0x23272c, 0x292e32, 0x32383a};
    addCastle(library, {"castle3", wall, tower, top, turf(ferns, rock, 3), oak, Arch::Shouldered, 146});
}

// A band of blue tiles with gold lozenges, between two ledges.
void addFrieze(Library& library, Canvas& surface, int y, const Tones& trim) {
    const Canvas& tile = library.get("wall/frieze");
    // The last tile may run past the right edge. The ledge is placed by the tile's height, so a
    // taller tile pushes it down by itself.
    for (int x = 0; x < surface.width(); x += tile.width())
        surface.blit(tile, x, y + 2);
    addLedge(surface, y + 2 + tile.height(), 3, trim);
    surface.fill(0, y, surface.width(), 1, trim[5]);
    surface.fill(0, y + 1, surface.width(), 1, trim[3]);
}

// The king's own walls: red brick, pale dressings, roses and a paved street.
void paintPalace(Library& library) {
    const Tones brick{0x452436, 0x583040, 0x703c46, 0x7a444a, 0x884f50, 0xa0665a};
    const Tones trim{0x5a4048, 0x806460, 0x9c8070, 0xb0947c, 0xc4a988, 0xd6c4a0};
    const Tones footing{0x3c2e3e, 0x584552, 0x6e5860, 0x786266, 0x88706e, 0xa48c80};
    const Bond bond{6, 13, 13, 0.15};

    Canvas wall = coursedStone(WALL_WIDTH, WALL_HEIGHT, brick, bond, 4);
    addPlinth(wall, footing, trim, bond.wear);
    // Three piers at a pitch of 104 fill the wall exactly, 3 * 104 = 312. They start at row 28,
    // and the ledge and frieze are drawn afterwards to run over them unbroken.
    for (int x = 19; x < WALL_WIDTH; x += 104)
        addButtress(wall, x, 28, footing);
    addLedge(wall, 88, 3, footing);
    addFrieze(library, wall, 16, trim);
    crenellate(wall, 8, 10, 26, 9, trim);
    addFittings(library, wall,
                {{"royal-banner", 71, 36},
                 {"royal-banner", 279, 36},
                 {"twin-window", 155, 54, FIRELIGHT},
                 {"twin-window", 195, 54, FIRELIGHT},
                 {"crest", 175, 34},
                 {"knight-niche", 71, 106},
                 {"knight-niche", 279, 106},
                 {"lion-fountain", 175, 116},
                 {"lantern", 123, 98, FIRELIGHT},
                 {"lantern", 227, 98, FIRELIGHT}});
    addCreeper(library, wall, 100, 48, "wall/rose");
    addCreeper(library, wall, 250, 60, "wall/rose");

    Canvas tower = stoneTower(brick, trim, bond);
    addFittings(library, tower, {{"crest", 25, 60}, {"arrow-slit", 25, 90}, {"arrow-slit", 25, 160}});
    // The top has a coarser bond than the shaft, with courses of 8 instead of 6, so that it reads
    // as dressed stone over brick.
    Canvas top = stoneTop(trim, {8, 15, 15, 0.1});
    addFittings(library, top, {{"twin-window", 30, 16}});
    addFrieze(library, top, TOP_HEIGHT - 12, trim);

    const Tones cobbles{0x17121f, 0x1d1726, 0x262030, 0x2b2435, 0x322a3c, 0x3c3346};
    Canvas street = fieldstone(FLOOR_WIDTH, FLOOR_HEIGHT, cobbles, 5, 4);
    // A kerb along the upper edge, in place of the grass that the other castles get from turf.
    addLedge(street, 0, 4, footing);
    addCastle(library, {"castle4", wall, tower, top, street, trim, Arch::Round, 175});
}

// Constructing these constants registers the painters. Each builds its own canvases and writes
// under its own castle's name, so none depends on another having run.
const RegisterPainter FARM_KEEP(paintFarmKeep);
const RegisterPainter ABBEY(paintAbbey);
const RegisterPainter HILL_FORT(paintHillFort);
const RegisterPainter PALACE(paintPalace);

} // namespace
} // namespace bake
