/*
 * Grows trees from a seed on a clear canvas twice as wide as it is high. Bare wood comes from a
 * limb that forks until its branches are too short, leaves from balls spread over an ellipse, and
 * the pine from a formula for each pixel. Wood goes down before leaves, so that the crown hides
 * the forks. One generator serves limbs and crown in turn, so a change in the draws of the first
 * also alters the second.
 */
#include "bake/painters/shared/Trees.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Grows a limb and, from its end, two thinner ones. The angle is clockwise from upright.
void growLimb(Canvas& tree, Point from, double angle, double length, double girth, const Tones& tones, Rng& rng) {
    for (int step = 0; step < length; ++step) {
        angle += rng.real(-0.16, 0.16);
        from = {from.x + std::sin(angle), from.y - std::cos(angle)};
        const int width = std::max(1, int(girth));
        tree.fill(int(from.x) - width / 2, int(from.y), width, std::min(width, 2), tones[0]);
        if (width > 1)
            tree.set(int(from.x) - width / 2, int(from.y), tones[2]);
    }
    // Ends the recursion: a branch has at most 0.78 of its parent's length, so a limb of 12 forks
    // at most five times in a row.
    if (length < 4)
        return;
    for (const int side : {-1, 1}) {
        const double turn = side * rng.real(0.35, 0.8);
        // Only 0.8 of the lean is passed on, which draws the branches back towards upright.
        growLimb(tree, from, angle * 0.8 + turn, length * rng.real(0.55, 0.78), girth * 0.62, tones, rng);
    }
}

// Clumps of leaves within an ellipse, the lower in front.
void addCrown(Canvas& tree, Point centre, double radiusX, double radiusY, const Tones& tones, Rng& rng) {
    const double clump = std::max(2.0, std::min(radiusX, radiusY) * 0.42);
    const int count = int(radiusX * radiusY / (clump * clump) * 3);
    std::vector<Puff> puffs;
    for (int index = 0; index < count; ++index) {
        // The square root spreads the clumps evenly by area, and turning 2.4 radians each time
        // keeps them from lining up in spokes.
        const double out = std::sqrt((index + 0.5) / count), angle = index * 2.4;
        puffs.push_back({centre.x + std::cos(angle) * out * (radiusX - clump * 0.7),
                         centre.y + std::sin(angle) * out * (radiusY - clump * 0.7), clump * rng.real(0.85, 1.2)});
    }
    std::ranges::stable_sort(puffs, {}, &Puff::y);
    // The same tones moved one step darker, for clumps on the lower right.
    const Tones shaded({tones[0], tones[0], tones[1], tones[2]});
    for (const Puff& puff : puffs) {
        const bool lit = (puff.x - centre.x) / radiusX + (puff.y - centre.y) / radiusY < 0.15;
        paintPuffs(tree, {puff}, lit ? tones : shaded, clump > 3 ? 1.3 : 0.4);
    }
}

void addPine(Canvas& tree, const Tones& tones, unsigned seed) {
    const int height = tree.height(), tier = std::max(3, height / 8);
    const double middle = tree.width() / 2 + 0.5;
    tree.shade([&](int x, int y) {
        const double dx = x + 0.5 - middle;
        const int hang = std::max(0, y - int(hashNoise(x, 0, seed) * tier * 0.4));
        const double down = double(hang % tier) / tier;
        // Every tier flares from its top to its hem, and lower tiers flare wider.
        const double reach = 0.5 + y * 0.13 + down * (1 + y * 0.11);
        if (y > height * 0.9)
            return std::abs(dx) < 1 + height / 50 ? tones[0] : CLEAR;
        if (std::abs(dx) > reach)
            return CLEAR;
        // The sum lies between -0.6 and 4, and the cast cuts it to 0 to 3. It rises towards the
        // hem and the left.
        return tones[int(down * 2.2 + 0.6 - dx / reach * 1.2)];
    });
}

} // namespace

Canvas paintTree(Tree kind, int height, const Tones& tones, unsigned seed) {
    Canvas tree(height * 2, height);
    Rng rng(seed);
    const double size = height;
    const Point root{size, size};
    switch (kind) {
    case Tree::Oak:
        growLimb(tree, root, 0, size * 0.2, size / 9, tones, rng);
        addCrown(tree, {size, size * 0.46}, size * 0.42, size * 0.34, tones, rng);
        break;
    case Tree::Pine: addPine(tree, tones, seed); break;
    case Tree::Dead: growLimb(tree, root, 0, size * 0.33, size / 11, tones, rng); break;
    case Tree::Poplar:
        tree.fill(height - 1, height / 2, 2, height, tones[0]);
        addCrown(tree, {size, size * 0.48}, size * 0.14, size * 0.44, tones, rng);
        break;
    case Tree::Bush: addCrown(tree, {size, size * 0.8}, size * 0.85, size * 0.65, tones, rng); break;
    }
    return tree;
}

} // namespace bake
