// The clips of the flags, the crossbows and the archers' bows, from the pieces in defenders.art.

#include "bake/painters/shared/Brush.h"

#include <cmath>

namespace bake {
namespace {

// The ripple moves on by a full turn in this many frames, so the last leads back into the first.
constexpr int FLAG_FRAMES = 6;
constexpr int WRECK_FRAMES = 6;

// A ripple runs out along the cloth, and the slope of each fold lights or shades it.
Canvas flag(Library& library, const Canvas& cloth, int frame) {
    const Palette& palette = library.palette();
    const Swap lit = palette.swap("ryum", "RYyr"), shaded = palette.swap("ryum", "muuM");
    Canvas picture(19, 50);
    for (int x = 0; x < cloth.width(); ++x) {
        const double phase = x * 0.42 - frame * 2 * PI / FLAG_FRAMES;
        // The swing grows with the square of the distance from the pole: nothing at x 3, where it
        // comes to 0.1, but up to 2 pixels at x 12. The cloth thus stays fastened to the pole.
        const int lift = int(std::lround(std::sin(phase) * x * x * 0.011));
        const double slope = x < 3 ? 0 : std::cos(phase);
        // Where the cloth drops away to the right it is shaded, and where it rises it is lit. The
        // lit limit is stricter, so highlights are narrower than shadows.
        const Swap light = slope > 0.8 ? shaded : slope < -0.92 ? lit : Swap{};
        picture.blit(cloth.cropped(x, 0, 1, cloth.height()), 4 + x, 6 + lift, {.swap = light});
    }
    picture.fill(2, 4, 1, 46, palette['T']);
    picture.fill(3, 4, 1, 46, palette['b']);
    picture.blit(library.get("flag/finial"), 1, 1);
    picture.outline(palette['k']);
    return picture;
}

void paintFlags(Library& library) {
    for (int frame = 0; frame < FLAG_FRAMES; ++frame) {
        const std::string number = std::to_string(frame + 1);
        library.add("environments/flag-anim" + number, flag(library, library.get("flag/cloth"), frame));
        library.add("environments/flag-damaged-anim" + number, flag(library, library.get("flag/torn-cloth"), frame));
    }
}

// One frame of a shot. `pull` is how far behind the limbs' tips the middle of the string is.
struct Pose {
    bool bent;
    // In pixels to the right of the tips; below zero the string has swung past them to the left.
    int pull;
    // The left edge of the arrow or bolt, or empty once it has gone.
    std::optional<int> arrowX;
    int recoil = 0;
};

// The limb above and below the picture's middle line, with its foot at `x`.
void addLimbs(Canvas& picture, const Canvas& limb, int x, int gap) {
    const int middle = picture.height() / 2;
    picture.blit(limb, x, middle - gap - limb.height());
    // The mirror line runs between rows middle - 1 and middle, so both halves are equally long in
    // a picture of even height.
    picture.blit(limb, x, middle + gap, {.flipY = true});
}

void addString(Canvas& picture, const Canvas& limb, int x, int gap, int pull, Colour colour) {
    // The limb's last column is taken as its tip, and `reach` leads from the middle to its
    // outermost row, so limb, x and gap must be those given to addLimbs.
    const int middle = picture.height() / 2, tipX = x + limb.width() - 1, reach = gap + limb.height() - 1;
    Canvas strung(picture.width(), picture.height());
    strung.line(tipX, middle - 1 - reach, tipX + pull, middle - 1, colour);
    strung.line(tipX, middle + reach, tipX + pull, middle, colour);
    // The weapon is laid over a canvas that holds only the string, which puts the string behind
    // it.
    strung.blit(picture, 0, 0);
    picture = strung;
}

Canvas crossbow(Library& library, const Pose& pose, bool broken) {
    const Canvas& limb = library.get(pose.bent ? "crossbow/limb-drawn" : "crossbow/limb-slack");
    const int x = 3 + pose.recoil;
    Canvas picture(40, 40);
    addLimbs(picture, limb, x + 4, 1);
    picture.blit(library.get("crossbow/stock"), x, 16);
    if (broken) {
        picture.blit(library.get("crossbow/crack"), x + 16, 18);
        picture.blit(library.get("crossbow/bandage"), x + 4, 10);
        picture.blit(library.get("crossbow/bandage"), x + 26, 18);
    }
    if (pose.arrowX)
        picture.blit(library.get("crossbow/bolt"), *pose.arrowX, 15);
    // Outlined before the string is added, since the string would otherwise get a dark rim of its
    // own and look like a rope.
    picture.outline(SHADOW);
    addString(picture, limb, x + 4, 1, pose.pull, library.palette()[broken ? '4' : 'w']);
    return picture;
}

Canvas bow(Library& library, const Pose& pose, bool broken) {
    const Canvas& limb = library.get(pose.bent ? "bow/limb-drawn" : "bow/limb-slack");
    const int x = 1 + pose.recoil;
    Canvas picture(24, 32);
    addLimbs(picture, limb, x, 0);
    if (broken) {
        picture.blit(library.get("crossbow/bandage"), x, 7);
        picture.blit(library.get("crossbow/bandage"), x, 20, {.flipY = true});
    }
    if (pose.arrowX)
        picture.blit(library.get("bow/arrow"), *pose.arrowX, 14);
    picture.blit(library.get("bow/hand"), x, 14);
    if (pose.bent)
        picture.blit(library.get("bow/hand"), x + limb.width() + pose.pull - 2, 14);
    picture.outline(SHADOW);
    addString(picture, limb, x, 0, pose.pull, library.palette()[broken ? '4' : 'w']);
    return picture;
}

// Chips fly from the middle and are gone by the last frame.
void addSplinters(Canvas& picture, Library& library, Point from, int frame) {
    if (frame == WRECK_FRAMES - 1)
        return;
    // Seeded anew in each frame, so every chip draws the same speed again and flies on along its
    // path instead of jumping about.
    Rng rng(3);
    for (int chip = 0; chip < 12; ++chip) {
        const double angle = chip * PI / 6, distance = (frame + 1) * rng.real(1.8, 3.6);
        const int x = int(from.x + std::cos(angle) * distance);
        // Chips spread evenly with the frames, while the last term pulls them down ever faster:
        // 0.3 pixels in frame 1, 4.8 in frame 4.
        const int y = int(from.y + std::sin(angle) * distance + frame * frame * 0.3);
        picture.fill(x, y, 1 + chip % 2, 2 - chip % 2, library.palette()["tTB"[chip % 3]]);
    }
    if (frame < 2)
        blitAround(picture, library.get("particles/simple-particle-star" + std::to_string(5 - frame * 2)), int(from.x),
                   int(from.y));
}

Canvas crossbowWreck(Library& library, int frame) {
    // Runs 0, 0.04, 0.16, 0.36, 0.64, 1, so the pieces hang for a moment and then drop. At the end
    // the front has turned by 35 degrees and sunk 9 pixels, and the back 11.
    const double fall = std::pow(frame / (WRECK_FRAMES - 1.0), 2);
    Canvas front(24, 24);
    addLimbs(front, library.get("crossbow/limb-stump"), 8, 1);
    front.blit(library.get("crossbow/wreck-front"), 4, 9);
    Canvas picture(40, 40);
    picture.blitRotated(front, {12, 12}, {11, 20 + fall * 9}, -35 * fall);
    picture.blit(library.get("crossbow/wreck-back"), 20, 16 + int(fall * 11));
    picture.outline(SHADOW);
    addSplinters(picture, library, {20, 20}, frame);
    return picture;
}

// His bow snaps, and he slams the shutters.
Canvas bowWreck(Library& library, int frame) {
    Canvas picture(24, 32);
    addLimbs(picture, library.get("bow/limb-stump"), 1, 0);
    picture.outline(SHADOW);
    const Canvas& shutter = library.get("bow/shutter");
    const int shown = shutter.height() * frame / (WRECK_FRAMES - 1);
    if (shown > 0)
        addLimbs(picture, shutter.cropped(0, 0, shutter.width(), shown), 0, shutter.height() - shown);
    addSplinters(picture, library, {8, 16}, frame);
    return picture;
}

void paintWeapons(Library& library) {
    // Drawn, loosed, then the slack string swings to and fro by less and less until it rests at 0.
    // An arrow given as {} is absent, which differs from one at 0.
    const Pose crossbowShot[] = {{true, 11, 2},      {true, 5, -5, 1},  {false, -3, {}, 3}, {false, 3, {}, 3},
                                 {false, -2, {}, 2}, {false, 2, {}, 1}, {false, -1, {}},    {false, 0, {}}};
    const Pose bowShot[] = {{true, 8, 0},    {true, 4, -4},  {false, -2, {}, 1}, {false, 3, {}, 1},
                            {false, -1, {}}, {false, 2, {}}, {false, 1, {}},     {false, 0, {}}};
    // One count serves both tables, so they must have the same number of poses.
    for (int frame = 0; frame < int(std::size(bowShot)); ++frame)
        for (const bool broken : {false, true}) {
            const std::string ending = (broken ? "-broken-fire" : "-fire") + std::to_string(frame + 1);
            library.add("weapons/crossbow" + ending, crossbow(library, crossbowShot[frame], broken));
            library.add("weapons/archer-friendly" + ending, bow(library, bowShot[frame], broken));
        }
    for (int frame = 0; frame < WRECK_FRAMES; ++frame) {
        const std::string ending = "-destroyed" + std::to_string(frame + 1);
        library.add("weapons/crossbow" + ending, crossbowWreck(library, frame));
        library.add("weapons/archer-friendly" + ending, bowWreck(library, frame));
    }
}

const RegisterPainter FLAGS(paintFlags);
const RegisterPainter WEAPONS(paintWeapons);

} // namespace
} // namespace bake
