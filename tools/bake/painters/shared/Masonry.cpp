/*
 * Draws walls of cut stone, rough stone, logs and boards, and the trim that goes on them. The wall
 * painters each return a new Canvas whose pattern follows from the arguments and the seed, while
 * the trim functions change a finished surface in place, so the order of calls decides what covers
 * what. Arches are worked out apart, as a filled outline and as a frame cut from two such
 * outlines. Higher tones mark the upper and left edges, where the light falls.
 */
#include "bake/painters/shared/Masonry.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Most stones are of the middle tones, and like lies near like, so that a wall stays calm behind what climbs it.
int stoneLevel(int x, int y, unsigned seed) {
    // Levels stay within 2 to 4 because callers also read the tone above and the tone below, and
    // six tones leave room for both without touching the joint's tone 0.
    const double shade = valueNoise(x / 44.0, y / 30.0, seed) * 0.55 + hashNoise(x, y, seed) * 0.45;
    return shade < 0.42 ? 2 : shade < 0.76 ? 3 : 4;
}

Canvas block(int width, int height, const Tones& tones, int level, double wear, Rng& rng) {
    // The block starts out as all joint, and the face stops one pixel short at the right and the
    // bottom. Its neighbours bring the joints for the other two sides.
    Canvas stone(width, height, tones[1]);
    const int right = width - 2, bottom = height - 2;
    stone.fill(0, 0, width - 1, height - 1, tones[level]);
    stone.fill(0, 0, rng.between(width / 2, width - 1), 1, tones[level + 1]);
    stone.fill(0, 0, 1, height / 2, tones[level + 1]);
    stone.fill(rng.between(0, width / 2), height - 1, width, 1, mix(tones[0], tones[1], 0.4));
    for (const int x : {0, right})
        for (const int y : {0, bottom})
            if (rng.chance(wear))
                stone.set(x, y, tones[1]);
    // One try for every 45 pixels: a block of 20 by 9 gets four, and each leaves a pit with a
    // chance of `wear`.
    for (int pit = 0; pit < width * height / 45; ++pit) {
        const int x = rng.between(1, right - 2);
        const int y = rng.between(2, bottom);
        if (rng.chance(wear))
            stone.fill(x, y, 2, 1, mix(tones[level], tones[level - 1], 0.7));
    }
    if (rng.chance(wear * 0.1))
        for (int y = 0, x = width / 2; y <= bottom; ++y, x += rng.between(-1, 1))
            stone.set(x, y, tones[1]);
    return stone;
}

} // namespace

Canvas coursedStone(int width, int height, const Tones& tones, const Bond& bond, unsigned seed) {
    Canvas surface(width, height);
    Rng rng(seed);
    for (int y = 0; y < height; y += bond.courseHeight) {
        // Odd courses move over by half an average block, so that upright joints do not stack.
        // Blocks of 10 to 18 give 28 / 4 = 7 pixels.
        const int stagger = y / bond.courseHeight % 2 * (bond.shortestBlock + bond.longestBlock) / 4;
        for (int x = 0, length = 0; x < width; x += length) {
            length = rng.between(bond.shortestBlock, bond.longestBlock);
            // A rest too short for a stone goes to this one. With a shortest block of 10 the limit
            // is 7, so at x = 48 of 64 a length of 12 would leave 4 and becomes 16. Overshoot
            // makes the rest negative and is cut the same way, so each course ends exactly at
            // `width` and closes when wrapped.
            if (width - x - length < bond.shortestBlock / 2 + 2)
                length = width - x;
            const Canvas stone = block(length, bond.courseHeight, tones, stoneLevel(x, y, seed), bond.wear, rng);
            blitWrapped(surface, stone, x + stagger, y);
        }
    }
    return surface;
}

Canvas fieldstone(int width, int height, const Tones& tones, int size, unsigned seed) {
    // Only a whole number of cells closes on itself sideways. Each is about one and a half times
    // `size` wide: 64 pixels at size 8 give 5 columns of 12.8.
    const int columns = std::max(1, width * 2 / (size * 3));
    const double cellWidth = double(width) / columns;
    // Each pixel belongs to the nearest of a jittered grid of points.
    const auto stoneAt = [&](int x, int y) {
        std::pair<int, int> stone;
        double best = 1e9;
        for (int row = y / size - 1; row <= y / size + 1; ++row)
            for (int column = int(x / cellWidth) - 2; column <= int(x / cellWidth) + 1; ++column) {
                // A column beyond the edge takes the jitter and the id of the one it wraps to, so
                // a stone cut by one edge goes on at the other.
                const int id = wrapped(column, columns);
                const double dx = column + (row & 1) * 0.5 + hashNoise(id, row, seed) * 0.7 - x / cellWidth;
                const double dy = row + hashNoise(id, row, seed + 1) * 0.7 - double(y) / size;
                if (dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    stone = {id, row};
                }
            }
        return stone;
    };
    Canvas surface(width, height);
    surface.shade([&](int x, int y) {
        const auto stone = stoneAt(x, y);
        const auto endsAt = [&](int dx, int dy) { return stoneAt(x + dx, y + dy) != stone; };
        // Taken from the stone's own cell and not from the pixel, so that a stone keeps one level
        // throughout. Rows can be -1, which the + 1 brings up to 0.
        const int level = stoneLevel(int(stone.first * cellWidth), (stone.second + 1) * size, seed);
        if (endsAt(0, 1) || endsAt(1, 0))
            return tones[endsAt(0, 1) ? 0 : 1];
        if (endsAt(0, 2) || endsAt(2, 1))
            return tones[level - 1];
        return tones[level + endsAt(-1, -1)];
    });
    return surface;
}

Canvas stockade(int width, int height, const Tones& tones, int logWidth, unsigned seed) {
    Canvas surface(width, height);
    surface.shade([&](int x, int y) {
        const int log = x / logWidth, across = x % logWidth;
        const int tip = int(hashNoise(log, 0, seed) * 3);
        // The cut drops two rows for each column away from the middle. At a logWidth of 8, column
        // 3 is clear above tip - 1, and columns 0 and 6 above tip + 5; column 7 is the gap between
        // logs.
        if (y < tip + std::abs(across * 2 - logWidth + 2) - 1)
            return CLEAR;
        if (across == logWidth - 1)
            return tones[0];
        const bool lit = across < logWidth / 2;
        if (y < tip + logWidth - 1 + across % 2)
            return lit ? mix(tones[5], SUNLIGHT, 0.25) : tones[4];
        // The darkest level here is 1, so the grain's step down still ends at tone 0. Dividing y
        // by 7 stretches the grain along the log.
        const int level = across == 1 ? 4 : lit ? 3 : across == logWidth - 2 ? 1 : 2;
        return tones[level - (valueNoise(x, y / 7.0, seed) > 0.7)];
    });
    return surface;
}

Canvas boards(int width, int height, const Tones& tones, int boardHeight, unsigned seed) {
    constexpr int GRAIN_KNOTS = 4;
    Canvas surface(width, height);
    surface.shade([&](int x, int y) {
        const int board = y / boardHeight, down = y % boardHeight;
        // Each board starts at its own offset, so the end joints, where `along` is 0, fall in
        // different places.
        const int along = wrapped(x + int(hashNoise(board, 0, seed) * width), width);
        if (down == boardHeight - 1 || along == 0)
            return tones[0];
        if (down == 0 || along == 1)
            return tones[4];
        if ((along == 4 || along == width - 4) && (down == 3 || down == boardHeight - 5))
            return tones[0];
        const double bend = valueNoise(along * double(GRAIN_KNOTS) / width, y / 9.0, seed + board, GRAIN_KNOTS);
        // Grain lines are contours of the noise: where `bend` is steady one comes round every six
        // rows, and 0.22 is the share of each cycle that is dark.
        const bool grain = std::fmod(bend * 3 + y / 6.0, 1.0) < 0.22;
        const Colour wood = mix(tones[2], tones[3], hashNoise(board, 1, seed));
        return grain || down == boardHeight - 2 ? mix(wood, tones[1], 0.6) : wood;
    });
    return surface;
}

// The shadow goes down first, one pixel right and two down, and the piece then covers all but the
// part that sticks out. Pixels that are not fully opaque throw none.
void mount(Canvas& surface, const Canvas& piece, int x, int y) {
    for (int row = 0; row < piece.height(); ++row)
        for (int column = 0; column < piece.width(); ++column)
            if (piece.get(column, row).a == 255)
                wash(surface, x + column + 1, y + row + 2, 1, 1, SHADOW, 0.38);
    surface.blit(piece, x, y);
}

void addLedge(Canvas& surface, int y, int height, const Tones& tones) {
    constexpr int SLAB = 13;
    const int width = surface.width();
    // The two washes overlap in the first two rows, so the shadow is deepest right under the
    // ledge.
    wash(surface, 0, y + height, width, 2, SHADOW, 0.3);
    wash(surface, 0, y + height, width, 4, SHADOW, 0.18);
    surface.fill(0, y, width, height, tones[4]);
    for (int x = SLAB / 2; x < width; x += SLAB)
        surface.fill(x, y, 1, height, tones[2]);
    surface.fill(0, y, width, 1, tones[5]);
    surface.fill(0, y + height - 1, width, 1, tones[2]);
}

void addCorbels(Canvas& surface, int y, int spacing, const Tones& tones) {
    Canvas corbel(5, 7);
    corbel.shade([&](int x, int row) {
        if (row > 3 && (x == 0 || x == 4))
            return CLEAR;
        return tones[row == 0 || row == 3 || row == 6 ? 2 : x < 2 ? 5 : x < 4 ? 4 : 2];
    });
    wash(surface, 0, y, surface.width(), 6, SHADOW, 0.25);
    // Each corbel sits in the middle of its spacing, and the limit admits only those that fit
    // whole: the last possible x is the width less 5.
    for (int x = (spacing - corbel.width()) / 2; x < surface.width() - 4; x += spacing)
        mount(surface, corbel, x, y);
}

void crenellate(Canvas& surface, int firstGap, int gapWidth, int spacing, int depth, const Tones& tones) {
    surface.fill(0, 0, surface.width(), 1, tones[5]);
    surface.fill(0, 1, surface.width(), 1, tones[4]);
    for (int x = firstGap; x < surface.width(); x += spacing) {
        // The gaps cut through the cap laid above, so the cap has to come first. Each tooth is
        // then dark on its right side and bright on its left.
        surface.fill(x, 0, gapWidth, depth, CLEAR);
        surface.fill(x - 1, 1, 1, depth, tones[1]);
        surface.fill(x + gapWidth, 0, 1, depth, tones[5]);
        surface.fill(x, depth, gapWidth, 1, tones[5]);
    }
}

void roundOff(Canvas& surface) {
    const int width = surface.width(), height = surface.height();
    wash(surface, 1, 0, width * 3 / 10, height, SUNLIGHT, 0.08);
    wash(surface, width / 12, 0, width / 8, height, SUNLIGHT, 0.08);
    // Each wash runs on to the right edge, so they pile up: at a width of 100, one covers columns
    // 62 to 77, two cover 78 to 89, and three the rest.
    for (const int percent : {62, 78, 90})
        wash(surface, width * percent / 100, 0, width, height, SHADOW, 0.16);
    for (const int x : {0, width - 1})
        wash(surface, x, 0, 1, height, SHADOW, 0.55);
}

Canvas archShape(int width, int height, Arch arch) {
    Canvas shape(width, height);
    const double half = width / 2.0;
    shape.shade([&](int x, int y) {
        const double out = std::abs(x + 0.5 - half), down = y + 0.5;
        bool inside = true;
        // Square falls through with `inside` still true. The pointed arch is two arcs, each
        // centred across the middle line, that meet the straight sides at a depth of 1.3 halves:
        // for a width of 20 the radius is 13.5 and the curve ends 13 pixels down.
        if (arch == Arch::Round)
            inside = down > half || std::hypot(out, half - down) < half;
        else if (arch == Arch::Pointed)
            inside = down > half * 1.3 || std::hypot(out + half * 0.35, half * 1.3 - down) < half * 1.35;
        else if (arch == Arch::Shouldered)
            inside = half - out + down > half * 0.45;
        return inside ? WHITE : CLEAR;
    });
    return shape;
}

Canvas archFrame(int width, int height, Arch arch, int thickness, const Tones& tones) {
    const Canvas outer = archShape(width, height, arch);
    // Narrower but just as high, and read `thickness` lower, so the opening runs out at the foot
    // and the frame gets no sill.
    const Canvas inner = archShape(width - 2 * thickness, height, arch);
    const double half = width / 2.0;
    const auto stoneAt = [&](int x, int y) {
        // Stones are numbered in steps of about seven pixels, round the curve from 0 up and down
        // the sides from -1 down, so the two runs never share a number.
        return y < half ? int(std::atan2(half - y, x + 0.5 - half) * half / 7) : -1 - int(y - half) / 7;
    };
    Canvas frame(width, height);
    frame.shade([&](int x, int y) {
        if (!outer.get(x, y).visible() || inner.get(x - thickness, y - thickness).visible())
            return CLEAR;
        if (!outer.get(x + 1, y).visible() || stoneAt(x, y) != stoneAt(x + 1, y + 1))
            return tones[2];
        return tones[!outer.get(x - 1, y).visible() || !outer.get(x, y - 1).visible() ? 5 : 4];
    });
    return frame;
}

} // namespace bake
