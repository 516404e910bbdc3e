// The stagecoach: maroon and gold bodywork on leaf springs, its wheels, the light of its lamps, and its weapons.

#include "bake/painters/shared/Wheel.h"

#include <cmath>

namespace bake {
namespace {

const std::string PREFIX = "minigames/travelling-";

// The pole and the reins reach on to the horses, beyond the coach's own 100 pixels.
constexpr int WIDTH = 140;
constexpr int HEIGHT = 70;
// Rows and columns on the WIDTH by HEIGHT canvas, which the frame, cabin and driver share, so that
// they can be laid over each other at 0, 0.
constexpr int CABIN_MIDDLE = 47;
constexpr int CABIN_TOP = 9;
constexpr int WAIST = 32;
constexpr int CABIN_BOTTOM = 51;

// Straight down to the waist, and rounded like a boat below it.
double cabinHalfWidth(int y) {
    // Stays at 0 down to the waist, where the half width is 29.5. The extra 1 keeps it below 1 on
    // the bottom row: 19 / 20 there leaves a half width of about 11.6 instead of closing to a
    // point.
    const double below = std::max(0.0, double(y - WAIST) / (CABIN_BOTTOM + 1 - WAIST));
    return 29.5 * std::pow(1 - std::pow(below, 2.6), 0.45);
}

void addWindow(Canvas& coach, Library& library, int x, const Canvas& view) {
    constexpr int TOP = 18, WIDE = 13, HIGH = 12;
    const Palette& palette = library.palette();
    coach.fill(x - 1, TOP - 1, WIDE + 2, HIGH + 2, palette['y']);
    // One pixel smaller each way than the fill before it, which therefore shows only along the
    // right and bottom edges.
    coach.fill(x - 1, TOP - 1, WIDE + 1, HIGH + 1, palette['U']);
    coach.fill(x, TOP, WIDE, HIGH, palette['K']);
    coach.blit(view, x, TOP);
}

Canvas cabin(Library& library) {
    const Palette& palette = library.palette();
    const Tones paint(palette.ramp("MmrR"));
    Canvas cabin(WIDTH, HEIGHT);
    cabin.shade([&](int x, int y) {
        const int across = x - CABIN_MIDDLE;
        // The distance to the nearer of the side and the bottom edge, which the trim below
        // follows.
        const double inside = std::min(cabinHalfWidth(y) - std::abs(across), CABIN_BOTTOM + 0.5 - y);
        // The test against CABIN_BOTTOM is needed as well as the one on inside. From row 53 on,
        // cabinHalfWidth raises a negative number to a fraction and gives no number, and comparing
        // that with 0 is false.
        if (y < CABIN_TOP || y > CABIN_BOTTOM || inside < 0)
            return CLEAR;
        // Trim along the waist and round the lower edge. It turns to the darker tone towards the
        // right and in the last rows.
        if (y == WAIST || (inside < 1.2 && y > WAIST))
            return palette[across < 12 && y < CABIN_BOTTOM - 3 ? 'y' : 'u'];
        // Grooves under the waist and down both sides of the middle, and a dark band below the
        // roof.
        if (y == WAIST + 1 || y < CABIN_TOP + 3 || std::abs(across) == 10)
            return paint[0];
        // The column just right of each groove catches the light, as does the left edge.
        if (across == -9 || across == 11 || (inside < 1.2 && across < 0))
            return paint[y < WAIST ? 2 : 3];
        if (y < WAIST)
            return paint[inside < 1.2 ? 0 : 1];
        // The light falls off downwards and to the right: in the middle column the value drops
        // from 0.74 at row 34 to 0.24 at row 51.
        return paint.banded(x, y, 0.8 - (y - WAIST) / 34.0 - across / 200.0, 0.35);
    });

    // The roof strips widen downwards, each centred on CABIN_MIDDLE. The last covers the body's
    // top row, and its right end is then painted darker.
    cabin.fill(18, 6, 59, 1, palette['3']);
    cabin.fill(16, 7, 63, 2, palette['1']);
    cabin.fill(15, 9, 65, 1, palette['y']);
    cabin.fill(62, 9, 18, 1, palette['u']);
    for (const int x : {21, 61})
        addWindow(cabin, library, x, library.get("coach/curtains"));
    addWindow(cabin, library, 41, library.get("coach/passenger"));
    cabin.blit(library.get("coach/crest"), 44, 37);
    cabin.fill(53, 35, 3, 1, palette['Y']);
    for (const int x : {21, 59})
        cabin.blit(library.get("coach/scroll"), x, 35);
    cabin.outline(SHADOW);
    return cabin;
}

// What the cabin rides on, the driver's box and the pole.
Canvas frame(const Palette& palette) {
    Canvas frame(WIDTH, HEIGHT);
    // Two parallel lines, the first tone above the second, make a beam two pixels thick.
    const auto beam = [&](int x0, int y0, int x1, int y1, std::string_view tones) {
        frame.line(x0, y0, x1, y1, palette[tones[0]]);
        frame.line(x0, y0 + 1, x1, y1 + 1, palette[tones[1]]);
    };
    beam(14, 53, 86, 54, "bn");
    beam(8, 38, 15, 52, "qQ");
    beam(86, 54, 100, 46, "Bb");
    beam(100, 46, 138, 43, "Bb");
    beam(42, 58, 52, 58, "xq");
    for (const int x : {43, 51})
        frame.fill(x, 55, 1, 3, palette['q']);

    frame.polygon({{77, 25}, {90, 25}, {90, 32}, {96, 32}, {88, 44}, {70, 44}}, palette['m']);
    // Covers the lower part of the box with a darker tone, sharing its bottom edge.
    frame.polygon({{77, 38}, {92, 38}, {88, 44}, {70, 44}}, palette['M']);
    beam(76, 44, 80, 53, "qQ");
    beam(86, 44, 82, 53, "qQ");
    beam(77, 25, 90, 25, "yU");
    beam(80, 32, 96, 32, "yU");
    beam(96, 32, 101, 26, "yU");
    frame.outline(SHADOW);
    return frame;
}

Canvas coach(Library& library) {
    // Painted from back to front: the boot and the cabin cover parts of the frame, and the luggage
    // goes over the cabin.
    Canvas coach = frame(library.palette());
    coach.blit(library.get("coach/boot"), 0, 16);
    coach.blit(cabin(library), 0, 0);
    coach.blit(library.get("coach/trunk"), 27, 0);
    coach.blit(library.get("coach/bedroll"), 50, 0);

    // The driver gets a canvas of his own so that the outline goes round him alone and sets him
    // off from the coach.
    Canvas driver(WIDTH, HEIGHT);
    driver.blit(library.get("coach/driver"), 78, 1);
    driver.outline(SHADOW);
    coach.blit(driver, 0, 0);
    for (int x = 95; x < WIDTH; ++x) {
        const double share = (x - 95.0) / (WIDTH - 95);
        // The reins fall 18 rows along a straight line and sag below it by up to 3.5 rows in the
        // middle, where they reach row 30.
        coach.set(x, int(18 + 18 * share + 14 * share * (1 - share)), library.palette()['t']);
    }
    return coach;
}

Canvas wheels(const Palette& palette, double turn) {
    Canvas pair(WIDTH, HEIGHT);
    // Each wheel is placed by its own size, so both stand on the bottom row. The front one turns
    // by 0.5 - turn, which puts it out of step with the rear one in both frames.
    pair.blit(paintWheel(palette, 34, turn), 6, HEIGHT - 34);
    pair.blit(paintWheel(palette, 27, 0.5 - turn), 64, HEIGHT - 27);
    return pair;
}

// The wheels on the other side, seen a little ahead and above, with the shadow that the coach throws on the road.
Canvas farWheels(const Palette& palette, double turn) {
    Canvas far = wheels(palette, turn);
    // Darkened before it is laid over the road shadow, so that the wash leaves that shadow alone.
    wash(far, 0, 0, WIDTH, HEIGHT, SHADOW, 0.55);
    // Two rows taller than the coach, because the shadow reaches down to 3.5 below its middle at
    // HEIGHT - 2.
    Canvas picture(WIDTH, HEIGHT + 2);
    picture.ellipse(54, HEIGHT - 2, 48, 3.5, SHADOW.faded(0.3));
    picture.blit(far, 5, -3);
    return picture;
}

Canvas glow(Library& library) {
    constexpr int RADIUS = 16;
    const Colour light = library.palette()['y'];
    const Tones halo({CLEAR, library.palette()['O'].faded(0.3), light.faded(0.5), light.faded(0.6)});
    Canvas glow(2 * RADIUS + 1, 2 * RADIUS + 1);
    // The value reaches 0 at 15.6 pixels from the middle, just inside RADIUS, so the halo fades
    // out before the canvas ends.
    glow.shade([&](int x, int y) { return halo.banded(x, y, 1.2 - std::hypot(x - RADIUS, y - RADIUS) / 13); });
    blitAround(glow, library.get("coach/lit-lamp"), RADIUS, RADIUS);
    return glow;
}

// A star that flies apart as `age` goes from 0 to 2.
Canvas flash(const Palette& palette, int age) {
    constexpr int RADIUS = 20;
    const Tones fire(palette.ramp("oOYW"));
    Canvas star(2 * RADIUS + 1, 2 * RADIUS + 1);
    star.shade([&](int x, int y) {
        // The cosine of four times the angle, without its sign, peaks eight times round the
        // circle. Cubing it narrows the peaks into points.
        const double spike = std::pow(std::abs(std::cos(4 * std::atan2(y - RADIUS, x - RADIUS))), 3);
        // The gaps between points reach 0.55 as far as the points: 6.6 against 12 pixels at age 0,
        // and 11 against 20 at age 2, which is why RADIUS is 20.
        const double out = std::hypot(x - RADIUS, y - RADIUS), reach = (12 + 4 * age) * (0.55 + 0.45 * spike);
        // At age 2 the middle is cleared, leaving only the tips, and each tone moves one step down
        // the ramp.
        return out > reach || (age > 1 && out < 12) ? CLEAR : fire[int((1 - out / reach) * 6) + 1 - age / 2];
    });
    return star;
}

Canvas marksman(Library& library) {
    const Tones wood(library.palette().ramp("nbBT"));
    // The bolts and the archer are painted first, so that the parapet hides whatever lies behind
    // it.
    Canvas post(50, 50);
    post.blit(library.get("coach/spare-bolts"), 34, 26);
    post.blit(library.get("coach/marksman"), 16, 11);

    // A wooden parapet with a stave for each merlon. The charge bar lies along its foot.
    Canvas tub(50, 50);
    for (int x = 5; x < 45; ++x) {
        // Staves are 5 pixels wide, and `stave` is the column within one. Of the eight, numbers 0
        // and 7 leave a remainder of 0 and so start 3 rows higher.
        const int stave = (x - 5) % 5, top = (x - 5) / 5 % 7 == 0 ? 30 : 33;
        // The height makes up for the top, so that every stave ends at row 45. The last column of
        // each is the dark gap, and the first is lighter except towards the right.
        tub.fill(x, top, 1, 46 - top, wood[stave == 4 ? 0 : stave == 0 && x < 35 ? 2 : 1]);
        tub.set(x, top, wood[stave == 4 ? 1 : 3]);
        // A two-row band, with a lighter dot in the middle of each stave.
        tub.set(x, 37, library.palette()[stave == 2 ? 'X' : 'x']);
        tub.set(x, 38, library.palette()['Q']);
    }
    tub.outline(SHADOW);
    post.blit(tub, 0, 0);
    return post;
}

constexpr int BUTTON_WIDTH = 38;
constexpr int BUTTON_HEIGHT = 36;

// Colours a plaque with cut corners by how many pixels in from its edge each pixel lies, and whether that edge is lit.
template <class Shader>
Canvas plaque(Shader shader) {
    constexpr int HEADROOM = 3, CUT = 3;
    Canvas picture(BUTTON_WIDTH, BUTTON_HEIGHT);
    picture.shade([&](int x, int y) {
        const int fromSide = std::min(x, BUTTON_WIDTH - 1 - x);
        // HEADROOM keeps rows clear above and below the plaque, where a badge can stick out.
        const int fromEnd = std::min(y, BUTTON_HEIGHT - 1 - y) - HEADROOM;
        // The sum cuts the corners off at a slant. Pixel (1, 4) is 1 from the side and 1 from the
        // end, so its depth is 1 + 1 - 3 = -1 and it stays clear.
        const int depth = std::min({fromSide, fromEnd, fromSide + fromEnd - CUT});
        // The nearest edge decides the light: left and top edges are lit, right and bottom ones
        // are not.
        return depth < 0 ? CLEAR : shader(depth, fromSide < fromEnd ? x < BUTTON_WIDTH / 2 : y < BUTTON_HEIGHT / 2);
    });
    return picture;
}

// A bevelled rim in three tones, light to dark, around a window.
Canvas rim(const std::vector<Colour>& tones, Colour window, const Canvas& badge) {
    Canvas picture = plaque([&](int depth, bool lit) {
        // Depth 0 is the outline, and depths 1 and 2 are the bevel. A lit edge uses tones 0 and 1
        // and an unlit one tones 1 and 2, so `tones` needs at least three entries.
        return depth == 0 ? SHADOW : depth > 2 ? window : tones[depth - 1 + !lit];
    });
    // A stud in each corner, 3 pixels in from the plaque's edges, dark with a light upper left
    // pixel.
    for (const int x : {3, BUTTON_WIDTH - 5})
        for (const int y : {6, BUTTON_HEIGHT - 8}) {
            picture.fill(x, y, 2, 2, tones[2]);
            picture.set(x, y, tones[0]);
        }
    blitAround(picture, badge, BUTTON_WIDTH / 2, badge.height() / 2);
    return picture;
}

// `charged` names the rim's three tones and the glow in its window.
void addButton(Library& library, const std::string& name, const Canvas& badge, std::string_view charged) {
    const Palette& palette = library.palette();
    // wash changes its canvas in place, and the unwashed badge is still needed for the other two
    // pictures.
    Canvas dullBadge = badge;
    wash(dullBadge, 0, 0, badge.width(), badge.height(), SHADOW, 0.5);
    library.add(PREFIX + name + "-button-bg", rim(palette.ramp("321"), CLEAR, dullBadge));
    // `charged` must have four characters. The whole ramp is passed on, but rim uses only its
    // first three tones.
    library.add(PREFIX + name + "-button-fg", rim(palette.ramp(charged), palette[charged[3]].faded(0.22), badge));
    library.add(PREFIX + name + "-button-hl", rim({WHITE, WHITE, palette[charged[0]]}, WHITE.faded(0.2), badge));
}

void paintCoach(Library& library) {
    const Palette& palette = library.palette();
    library.add(PREFIX + "stagecoach", coach(library));
    for (const int frame : {1, 2}) {
        // The near wheels get turns of 0 and 0.5 and the far ones 0.5 and 1, so the two sides stay
        // half a step apart.
        library.add(PREFIX + "stagecoach-wheels" + std::to_string(frame), wheels(palette, (frame - 1) / 2.0));
        library.add(PREFIX + "stagecoach-wheels-dark" + std::to_string(frame), farWheels(palette, frame / 2.0));
    }
    library.add(PREFIX + "stagecoach-lamp-glow", glow(library));
    for (const int age : {0, 1, 2})
        library.add(PREFIX + "stagecoach-lampflash" + std::to_string(age + 1), flash(palette, age));

    library.add(PREFIX + "stagecoach-archer-bg", marksman(library));
    // Comes from the same plaque as the buttons, so its shape matches theirs exactly.
    library.add(PREFIX + "button-plate", plaque([](int, bool) { return SHADOW; }));
    addButton(library, "droprock", library.get("coach/badge-rock"), "Yyuo");
    addButton(library, "firearrow", library.get("coach/badge-arrow"), "Ccaa");
}

// Nothing here calls paintCoach. It is handed over when this object is constructed, as the
// program's static objects are set up.
const RegisterPainter COACH(paintCoach);

} // namespace
} // namespace bake
