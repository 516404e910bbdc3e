// The title in gilded letters, alone and on its coat of arms; the launch picture; and the maker's mark.

#include "bake/Painter.h"
#include "bake/fonts/Face.h"
#include "bake/painters/shared/Relief.h"

namespace bake {
namespace {

// Bevels the lettering and stands it `depth` pixels proud of the page.
Canvas gilded(const Palette& palette, const Canvas& lettering, int depth) {
    const Canvas face = Relief(palette, lettering).ring("WYU").fill([&](int x, int y) {
        return banded("YYYyyOu", x, y, double(y) / lettering.height());
    });
    Canvas block(face.width(), face.height() + depth);
    // Copies are laid from the lowest up, each covering all but the foot of the one before, and
    // the face goes over them all. At a depth of 4, copies 4 and 3 take M, and 2 and 1 take m.
    for (int y = depth; y > 0; --y)
        block.blit(face.silhouette(palette[y * 2 > depth + 1 ? 'M' : 'm']), 0, y);
    block.blit(face, 0, 0);
    // Outlining twice gives a border two pixels thick.
    return block.outlined(palette['k']).outlined(palette['k']);
}

Canvas coatOfArms(Library& library) {
    constexpr int WIDTH = 124, HEIGHT = 160, WALL = 66, MERLON = 24;
    Relief relief(library.palette(), shieldShape(WIDTH, HEIGHT));
    relief.rings({"k", "k", "WXq", "Xxq", "xqQ", "xqQ", "qQQ", "k"});
    Canvas shield = relief.fill([](int x, int y) {
        // Above the wall is open sky, which runs through its tones from the top of the shield down
        // to the wall.
        if (y < WALL)
            return banded("VvpjoO", x, y, double(y) / WALL);
        // Courses are 10 rows high and stones 24 pixels long, with every other course shifted by
        // half a stone. Joints fall at x = 14 and 38 in even courses, and at x = 2 and 26 in odd
        // ones.
        const int course = (y - WALL) / 10, row = (y - WALL) % 10, along = x + 10 + course % 2 * MERLON / 2;
        if (row == 0 || along % MERLON == 0)
            return 'K';
        // The left half is a tone lighter throughout, as if the light came from that side.
        const std::string_view stone = x < WIDTH / 2 ? "432" : "321";
        if (row == 1 || along % MERLON == 1)
            return stone[0];
        // The last row of each stone is its shaded lower edge; the noise scatters specks of the
        // same tone, two pixels wide, over the rest.
        return row == 9 || hashNoise(x / 2, y, 3) > 0.93 ? stone[2] : stone[1];
    });
    const Canvas goblin = library.get("game/gameover-goblin-happy").doubled();
    // The goblin's feet reach four rows below the top of the wall, so it stands before the wall
    // and does not float above it.
    shield.blit(goblin, (WIDTH - goblin.width()) / 2, WALL - goblin.height() + 4);
    blitCentred(shield, library.get("ui/charge-large"), 46);
    return shield;
}

Canvas titleLogo(Library& library) {
    // Any wider, and it would run into the main menu's entries on the narrowest stage.
    constexpr int WIDTH = 256, HEIGHT = 176, FLAGS_APART = 58;
    Canvas logo(WIDTH, HEIGHT);
    const Canvas flag = library.get("ui/logo-flag").doubled();
    // The flags start 58 pixels either side of the middle but the shield is 124 wide, so it hides
    // the inner 4 pixels of each. They must be drawn before it.
    logo.blit(flag, WIDTH / 2 + FLAGS_APART, 0);
    logo.blit(flag, WIDTH / 2 - FLAGS_APART - flag.width(), 0, {.flipX = true});
    blitCentred(logo, coatOfArms(library), 6);
    blitCentred(logo, gilded(library.palette(), library.get("ui/title-large"), 4), 10);
    return logo;
}

// The loading text goes under this, on the black of the empty stage.
Canvas launchPicture(const Palette& palette, const Canvas& logo) {
    constexpr int WIDTH = 512, HEIGHT = 320;
    const auto glow = palette.ramp("0kKV");
    Canvas picture(WIDTH, HEIGHT);
    picture.shade([&](int x, int y) {
        // Both run from -1 to 1, but down starts at row 20, which puts the centre of the glow on
        // row 170, 10 below the middle of the picture.
        const double across = x * 2.0 / WIDTH - 1, down = (y - 20) * 2.0 / (HEIGHT - 20) - 1;
        // Held at zero outside the ellipse; otherwise squaring the negative values would make the
        // corners light up again.
        const double light = std::max(0.0, 1 - across * across - down * down);
        return dither(glow, x, y, light * light);
    });
    blitCentred(picture, logo, 10);
    return picture;
}

Canvas makersMark(Library& library) {
    constexpr std::string_view MAKER = "The Velkarrow Project";
    const Face face = readFace(library, "morrisroman");
    Canvas name(textWidth(face, MAKER), face.lineHeight);
    writeText(name, face, MAKER, 0, 0);
    // As wide as the lettering, so the name fills the mark from side to side and the tower is
    // centred above it.
    Canvas mark(name.width(), 150);
    blitCentred(mark, library.get("ui/makers-tower").transformed({.scale = 3}), -20);
    // The swap turns W into w and 9 into t, which gives the lettering warmer tones without a
    // second font.
    mark.blit(name, 0, mark.height() - name.height(), {.swap = library.palette().swap("W9", "wt")});
    return mark;
}

void paintLogos(Library& library) {
    // Painted once and used both by itself and in the launch picture, so the two cannot differ.
    const Canvas logo = titleLogo(library);
    library.add("misc/main-logo", logo);
    library.add("misc/main-logo-small", gilded(library.palette(), library.get("ui/title-small"), 2));
    library.add("launch/startup", launchPicture(library.palette(), logo));
    library.add("misc/tamsrelgames-logo", makersMark(library));
}

const RegisterPainter LOGOS(paintLogos);

} // namespace
} // namespace bake
