// The bone dice, their tray and the table on which it stands.

#include "bake/painters/minigames/Joinery.h"
#include "bake/painters/shared/Relief.h"

namespace bake {
namespace {

constexpr int TRAY_WIDTH = 400;
constexpr int TRAY_HEIGHT = 300;
constexpr int RIM = 20;

// Needs artwork under dice/ for each symbol, in a large size and a "-small" one. The small die has
// two rings instead of four, which leaves more of its 18 pixels to the symbol.
void addFaces(Library& library) {
    const Palette& palette = library.palette();
    for (const std::string symbol : {"leaf", "flower", "heart", "shield", "chalice", "star"}) {
        Canvas large = Relief(palette, roundedShape(50, 50, 8)).rings({"k", "wTB", "WtT", "Wwt"}).fill('w');
        blitCentred(large, library.get("dice/" + symbol));
        library.add("minigames/dice-" + symbol, large);

        Canvas small = Relief(palette, roundedShape(18, 18, 3)).rings({"k", "WtT"}).fill('w');
        blitCentred(small, library.get("dice/" + symbol + "-small"));
        library.add("minigames/dice-" + symbol + "-small", small);
    }
}

// Two rows of boards. Every other tile is laid upside down, so nothing in it is lit from one side.
Canvas floorTile() {
    constexpr int BOARD = 25;
    const Tones wood = walnut();
    Canvas tile(TRAY_WIDTH, 2 * BOARD);
    for (const int row : {0, 1}) {
        // Joints at 118 and 236 keep the two rows from breaking at the same place, and the seeds
        // 11, 40, 18 and 47 give the four boards different grain.
        const int joint = row == 0 ? 118 : 236;
        tile.blit(grain(joint, BOARD, wood, 11 + 7 * row), 0, row * BOARD);
        tile.blit(grain(TRAY_WIDTH - joint, BOARD, wood, 40 + 7 * row), joint, row * BOARD);
        tile.fill(joint, row * BOARD, 1, BOARD, wood[0]);
        for (const int y : {0, BOARD - 1})
            tile.fill(0, row * BOARD + y, TRAY_WIDTH, 1, wood[1]);
        // The nail marks sit evenly: three clear columns lie between them and the joint on either
        // side, and six clear rows above and below.
        for (const int x : {joint - 5, joint + 4})
            for (const int y : {6, BOARD - 8})
                tile.fill(x, row * BOARD + y, 2, 2, wood[0]);
    }
    // Two overlapping washes make a stepped shade: the three columns next to each side rim are
    // darkened twice, the four beyond them once. They start RIM pixels in, where the side rims
    // end.
    for (const int reach : {3, 7})
        for (const int x : {RIM, TRAY_WIDTH - RIM - reach})
            wash(tile, x, 0, reach, tile.height(), SHADOW, 0.25);
    return tile;
}

// Its outer edge is the top one, and an inlaid band of light and dark lozenges runs along it.
Canvas rim(int length) {
    const Tones wood = oak();
    Canvas timber = plank(length, RIM, wood, length);
    timber.fill(1, RIM - 4, length - 2, 2, wood[2]);
    for (int x = 2; x < length - 2; ++x)
        for (int y = -4; y <= 4; ++y) {
            // The lozenges repeat every 10 pixels and narrow from 9 pixels wide at y = 0 to 7, 3
            // and then 1 at y = 3. Rows -4 and 4 are the dark lines that frame the band.
            const bool inLozenge = std::abs(x % 10 - 5) + 1.5 * std::abs(y) <= 4.5;
            timber.set(x, 9 + y, wood[std::abs(y) == 4 ? 0 : inLozenge ? 5 : 1]);
        }
    return timber;
}

Canvas longRim(Library& library) {
    Canvas cap = Relief(library.palette(), Canvas(RIM, RIM, WHITE)).rings({"k", "YyU", "yuu"}).fill('u');
    blitCentred(cap, Relief(library.palette(), roundedShape(8, 8, 4)).rings({"U", "Yyu"}).fill('y'));
    Canvas timber = rim(TRAY_WIDTH);
    // The square caps hide the ends of the band and take up the tray's corners, so the side rims
    // need only TRAY_HEIGHT - 2 * RIM = 260 pixels.
    for (const int x : {0, TRAY_WIDTH - RIM})
        timber.blit(cap, x, 0);
    return timber;
}

Canvas diceTable(Library& library) {
    constexpr int LEFT = MIDDLE - TRAY_WIDTH / 2, RIGHT = MIDDLE + TRAY_WIDTH / 2;
    Canvas table(SCENERY_WIDTH, SCENERY_HEIGHT);
    // The tray itself is not drawn on this canvas, only its shadow, 5 pixels right and 6 down from
    // a tray centred on the stage.
    table.fill(LEFT + 5, (SCENERY_HEIGHT - TRAY_HEIGHT) / 2 + 6, TRAY_WIDTH, TRAY_HEIGHT, SHADOW.faded(0.55));
    for (const auto& [x, y] : {std::pair{RIGHT + 30, 110}, {LEFT - 130, 170}}) {
        glow(table, x, y - 26, 70);
        setDown(table, library.get("tavern/candle"), x, y);
    }
    setDown(table, library.get("tavern/tankard"), RIGHT + 30, 310);
    setDown(table, library.get("tavern/purse"), LEFT - 28, 270);
    setDownCoins(library, table, 5, LEFT - 38, 298);
    setDownCoins(library, table, 2, LEFT - 22, 304);
    setDownCoins(library, table, 1, LEFT - 32, 320);
    setDown(table, library.get("tavern/bottle"), LEFT - 26, 140);
    setDown(table, library.get("tavern/tankard").transformed({.flipX = true}), LEFT - 96, 216);
    setDown(table, library.get("tavern/supper"), RIGHT + 100, 210);
    setDown(table, library.get("tavern/mouse"), RIGHT + 164, 226);
    setDownCoins(library, table, 4, RIGHT + 84, 70);
    setDownCoins(library, table, 1, RIGHT + 100, 78);
    return table;
}

void paintDice(Library& library) {
    addFaces(library);
    library.add("minigames/dice-wood-bg", floorTile());
    library.add("minigames/dice-plank-length", longRim(library));
    // An odd number of quarter turns swaps the sides, so 260 by 20 becomes 20 by 260.
    library.add("minigames/dice-plank-height", rim(TRAY_HEIGHT - 2 * RIM).transformed({.flipX = true, .turns = 3}));
    library.add("minigames/dice-table", diceTable(library));
}

const RegisterPainter DICE(paintDice);

} // namespace
} // namespace bake
