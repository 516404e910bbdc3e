// The results screen's banner, shields and bursts, and the tiles of the medal list.

#include "bake/Painter.h"
#include "bake/painters/shared/Relief.h"

#include <cmath>

namespace bake {
namespace {

// The game writes over the middle 184 pixels of the band.
void paintBanner(Library& library) {
    // DROP comes to 14, so the tails hang lower than the band and are 30 pixels high.
    constexpr int WIDTH = 264, HEIGHT = 44, BAND = 32, END = 32, TAIL = 50, DROP = HEIGHT - BAND + 2;
    const Palette& palette = library.palette();

    Canvas tailShape(TAIL, HEIGHT - DROP);
    const double bottom = tailShape.height();
    // The last corner lies 13 pixels in at half height, which cuts the swallowtail notch into the
    // outer end.
    tailShape.polygon({{0, 0}, {TAIL, 0}, {TAIL, bottom}, {0, bottom}, {13, bottom / 2}}, WHITE);
    Canvas tail = Relief(palette, tailShape).rings({"k", "yuu", "M"}).fill([](int x, int y) {
        return banded("rmM", x, y, x / 40.0);
    });
    // In the tail's own rows this is 17, which is row 31 of the banner, the last that the band
    // covers. The dark fold thus seems to come from behind the band's lower edge.
    const double fold = BAND - DROP - 1;
    tail.polygon({{END, fold}, {TAIL, fold}, {TAIL, bottom}}, palette['k']);
    // Set inside the black triangle, which is left showing as an outline.
    tail.polygon({{END + 4, fold + 1}, {TAIL - 1, fold + 1}, {TAIL - 1, bottom - 3}}, palette['N']);

    const Canvas band = Relief(palette, roundedShape(WIDTH - 2 * END, BAND, 2))
                            .rings({"k", "Yyu", "yuU", "M", "Rrm"})
                            .fill([](int x, int y) {
                                // Rows 7 and 8, and those from 26 down, are chequered with the
                                // middle tone to soften the step from one tone to the next.
                                return y < 7 || (y < 9 && (x + y) % 2) ? 'r' : y > 25 && (x + y) % 2 ? 'M' : 'm';
                            });

    Canvas banner(WIDTH, HEIGHT);
    // The tails go first, so that the band hides the 18 pixels by which each of them reaches under
    // it.
    banner.blit(tail, 0, DROP);
    banner.blit(tail, WIDTH - TAIL, DROP, {.flipX = true});
    banner.blit(band, END, 0);
    // Both flowers stand 10 pixels in from the ends of the band, provided that the picture is 9
    // pixels wide.
    for (const int x : {END + 10, WIDTH - END - 19})
        banner.blit(library.get("ui/banner-flower"), x, 11);
    library.add("game/gameover-banner", banner);
}

void paintShield(Library& library, const std::string& size, int width, int height) {
    const Palette& palette = library.palette();
    const Canvas shape = shieldShape(width, height);
    const Canvas& charge = library.get("ui/charge-" + size);

    Canvas gold = Relief(palette, shape).rings({"k", "WYu", "Yyu", "yuU", "U", "uuY"}).fill([&](int x, int y) {
        // Constant along a falling diagonal, so a range of it is a slanting stripe: one four
        // pixels wide, then a thin one at 4. On the large shield these are where x + y is 26 to
        // 29, and 32. The right half gets none.
        const int gleam = x + y - width / 2;
        if (x < width / 2)
            return (gleam > -3 && gleam < 2) || gleam == 4 ? 'Y' : 'y';
        return 'u';
    });
    blitCentred(gold, charge, -2);
    const std::string prefix = "game/reward-shield-" + size + "-";
    library.add(prefix + "gold", gold);
    // The other metals are recoloured from the finished gold, so the charge passes through the
    // swap as well.
    for (const char* metal : {"silver", "bronze"})
        library.add(prefix + metal, gold.transformed({.swap = library.swap(metal)}));

    Canvas empty = Relief(palette, shape).rings({"k", "321", "211", "k", "kkK"}).fill('K');
    // Placed with the same offset as on the gold shield, so that the mark of an unwon award lies
    // just where the charge will be.
    blitCentred(empty, charge.silhouette(palette['1']), -2);
    library.add("game/reward-shield-empty-" + size, empty);
}

void paintShields(Library& library) {
    paintShield(library, "large", 56, 64);
    paintShield(library, "small", 42, 48);
}

void paintBubble(Library& library) {
    constexpr int WIDTH = 96, HEIGHT = 84, POINTS = 14;
    std::vector<Point> corners;
    for (int i = 0; i < POINTS * 2; ++i) {
        // Even corners are the tips and odd ones the dents, going round from the top. A reach of
        // 0.52 puts the top tip at about row -1.7, so the edge of the canvas trims it.
        const double angle = i * PI / POINTS, reach = i % 2 ? 0.4 : 0.52;
        corners.push_back({WIDTH * (0.5 + reach * std::sin(angle)), HEIGHT * (0.5 - reach * std::cos(angle))});
    }
    Canvas shape(WIDTH, HEIGHT);
    shape.polygon(corners, WHITE);
    library.add("game/gameover-bubble",
                Relief(library.palette(), shape).rings({"k", "Yyu", "yuU", "V"}).fill([](int x, int y) {
                    return banded("pvv", x, y, double(y) / HEIGHT + 0.1);
                }));
}

// Rays that turn behind the prize gem, fading outward in steps.
void paintFlare(Library& library) {
    // RAYS must be whole for the pattern to close on itself where atan2 jumps.
    constexpr int RADIUS = 48, RAYS = 10, STEPS = 5;
    const Colour light = library.palette()['C'];
    Canvas flare(RADIUS * 2, RADIUS * 2);
    flare.shade([&](int x, int y) {
        // Measured from pixel centres, which keeps the flare symmetrical on a canvas of even size.
        const double right = x + 0.5 - RADIUS, down = y + 0.5 - RADIUS;
        const bool onRay = std::cos(std::atan2(down, right) * RAYS) > 0.1;
        // Falls to nothing at 48 pixels on a ray, but at about 26 between them.
        const double strength = 1 - std::hypot(right, down) / (onRay ? RADIUS : RADIUS * 0.55);
        // Rounding up makes a strength of 0.5 into 0.6, and leaves the faintest visible step at
        // 0.2.
        return strength > 0 ? light.faded(std::ceil(strength * STEPS) / STEPS) : CLEAR;
    });
    library.add("game/flare", flare);
}

void paintMedalTiles(Library& library) {
    constexpr int WIDTH = 230, HEIGHT = 40, WELL = 39;
    struct Tile {
        const char* state;
        std::string_view rim;
        char face, well;
    };
    constexpr Tile TILES[] = {{"awarded", "Yyu", 'A', 'V'},
                              {"inprogress", "gdd", 'D', 'k'},
                              {"notsecret", "Bbb", 'n', 'N'},
                              {"secret", "211", 'K', 'k'}};
    for (const Tile& tile : TILES) {
        // The medal lies in a well of its own, and the plate beside it has capped corners.
        Relief relief(library.palette(), roundedShape(WIDTH, HEIGHT, 3));
        library.add(std::string("medals/bg-") + tile.state, relief.ring(tile.rim).fill([&](int x, int y) {
            // True only in the two right-hand corners: the top row is capped from x = 223, and
            // each row further in by one pixel less, until row 7 has none.
            const bool inCorner = WIDTH - x + std::min(y, HEIGHT - 1 - y) < 8;
            if (x == WELL || inCorner)
                return tile.rim[1];
            // Besides the well itself, its dark tone shades the column after the divider and the
            // row above the lower rim.
            return x < WELL || x == WELL + 1 || y == HEIGHT - 2 ? tile.well : tile.face;
        }));
    }
}

const RegisterPainter BANNER(paintBanner);
const RegisterPainter SHIELDS(paintShields);
const RegisterPainter BUBBLE(paintBubble);
const RegisterPainter FLARE(paintFlare);
const RegisterPainter MEDAL_TILES(paintMedalTiles);

} // namespace
} // namespace bake
