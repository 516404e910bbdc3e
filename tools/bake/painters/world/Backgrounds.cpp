// The hangings, table tops and lawn that are tiled behind the menus and minigames. All are quiet, to be read over.

#include "bake/painters/shared/Masonry.h"

#include <cmath>

namespace bake {
namespace {

// Eight repeats of the damask, so that the trellis also closes from bottom to top. The veil is
// measured against this height, so every picture given to vignetted must have it.
constexpr int HEIGHT = 384;

// Darker towards the top and bottom of the screen.
Canvas vignetted(Canvas picture) {
    const Tones veil({CLEAR, SHADOW.faded(0.1), SHADOW.faded(0.2), SHADOW.faded(0.3)});
    picture.shade([&](int x, int y) {
        // The amount is 0 at mid height, about 0.49 at y 48 and 1 at y 0, which leaves a broad
        // clear middle. It doesn't depend on x, so the sides still join.
        return veil.banded(x, y, std::pow(std::abs(y * 2.0 / HEIGHT - 1), 2.5)).over(picture.get(x, y));
    });
    return picture;
}

// A woven trellis with a device in each lozenge.
Canvas damask(const Canvas& device, const Tones& tones) {
    constexpr int REPEAT = 48;
    Canvas cloth(REPEAT, HEIGHT);
    cloth.shade([&](int x, int y) {
        // Zero on the lattice lines, negative inside the lozenge round the middle of the repeat,
        // positive in those round its corners: (24, 24) gives -24 and (0, 0) gives 24.
        const int fromLattice = std::abs(x - REPEAT / 2) + std::abs(y % REPEAT - REPEAT / 2) - REPEAT / 2;
        if (std::abs(fromLattice) <= 1)
            return tones[fromLattice == 0 ? 3 : 0];
        return tones[fromLattice < 0 ? 2 : 1];
    });
    for (int row = 0; row <= HEIGHT * 2 / REPEAT; ++row) {
        // Rows are half a repeat apart and odd ones shift by 24, which puts a device in both kinds
        // of lozenge. The cloth is one repeat wide, so one device a row will do.
        const int x = row % 2 * REPEAT / 2 - device.width() / 2, y = row * REPEAT / 2 - device.height() / 2;
        blitWrapped(cloth, device.silhouette(tones[0]), x + 1, y + 1);
        blitWrapped(cloth, device.silhouette(tones[3]), x, y);
    }
    return vignetted(cloth);
}

Canvas lawn(Library& library) {
    constexpr int WIDTH = 192;
    const Tones grass{0x2b5634, 0x33633a, 0x3a6e3b, 0x43793d, 0x5a9444};
    const Tones patches({grass[1], grass[2], grass[3]});
    Canvas picture(WIDTH, HEIGHT);
    // The last argument is the width in noise cells, 192 / 48 = 4; change it together with the
    // scale of x.
    picture.shade(
        [&](int x, int y) { return patches.banded(x, y, fractalNoise(x / 48.0, y / 36.0, 3, 2, WIDTH / 48)); });
    Rng rng(6);
    const Canvas& tuft = library.get("pattern/tuft");
    for (int plant = 0; plant < 230; ++plant) {
        const int x = rng.between(0, WIDTH - 1);
        const int y = rng.between(0, HEIGHT - 1);
        // The lightest and darkest greens are kept out of the patches, so that tufts show on all
        // of them.
        blitWrapped(picture, tuft.silhouette(grass[plant % 3 == 0 ? 4 : 0]), x, y);
        if (plant % 14 == 0)
            blitWrapped(picture, library.get("pattern/daisy"), x + 1, y - 2);
    }
    return vignetted(picture);
}

void paintBackgrounds(Library& library) {
    library.add("environments/bg-blue", damask(library.get("pattern/tower"), {0x1a2650, 0x20305f, 0x243668, 0x2e447c}));
    library.add("environments/bg-purple",
                damask(library.get("pattern/lily"), {0x281a48, 0x322158, 0x382562, 0x473078}));
    const Tones oak{0x35201c, 0x53321f, 0x70452a, 0x80512f, 0x946038, 0xb9804a};
    library.add("environments/bg-wood", vignetted(boards(256, HEIGHT, oak, 32, 2)));
    const Tones cellar{0x22161c, 0x2c1c1f, 0x3a2523, 0x402925, 0x4a3028, 0x573a2c};
    library.add("environments/bg-brown", vignetted(coursedStone(192, HEIGHT, cellar, {16, 24, 40, 0.7}, 9)));
    library.add("environments/bg-grass", lawn(library));
}

const RegisterPainter BACKGROUNDS(paintBackgrounds);

} // namespace
} // namespace bake
