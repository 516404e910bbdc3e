/*
 * Turns ramps of tones into shaded pixels, and tints pixels that are already painted. An amount
 * that falls between two tones is settled pixel by pixel through dithering, so the shading keeps
 * to the ramp's own colours. Levels beyond either end are clamped, which callers lean on, but a
 * ramp must hold at least one colour. Light is cast through the same wash that lays shade, so
 * neither touches clear pixels.
 */
#include "bake/painters/shared/Brush.h"

#include <algorithm>
#include <cmath>

namespace bake {

Tones::Tones(std::initializer_list<std::uint32_t> hexes) {
    for (const auto hex : hexes)
        colours.push_back(rgb(hex));
}

Colour Tones::operator[](int level) const {
    return colours[std::clamp(level, 0, int(colours.size()) - 1)];
}

Colour Tones::banded(int x, int y, double amount, double seam) const {
    const double level = std::clamp(amount, 0.0, 1.0) * double(colours.size() - 1);
    // `seam` is the share of a step over which two tones mingle. With five tones, an amount of 0.6
    // is level 2.4, and a seam of 0.8 makes that (0.4 - 0.5) / 0.8 + 0.5 = 0.375 of the way to
    // tone 3.
    const double towardsNext = (level - std::floor(level) - 0.5) / seam + 0.5;
    return (*this)[int(level) + dithered(x, y, std::clamp(towardsNext, 0.0, 1.0))];
}

Tones Tones::subdivided(int parts) const {
    std::vector<Colour> finer;
    // Four tones in 3 parts give 10. The last step asks for a tone past the end, but the index is
    // clamped and its weight is 0.
    for (int step = 0; step <= parts * (int(colours.size()) - 1); ++step)
        finer.push_back(mix((*this)[step / parts], (*this)[step / parts + 1], double(step % parts) / parts));
    return Tones(finer);
}

void paintPuffs(Canvas& canvas, const std::vector<Puff>& puffs, const Tones& tones, double roughness) {
    for (const Puff& puff : puffs) {
        // Noise can push the rim out by up to `roughness`, so the box that is searched grows with
        // it.
        const int reach = int(puff.radius + roughness) + 1;
        for (int y = int(puff.y) - reach; y <= int(puff.y) + reach; ++y)
            for (int x = int(puff.x) - reach; x <= int(puff.x) + reach; ++x) {
                const double fray = (valueNoise(x / 2.0 + 50, y / 1.6 + 50, 7) - 0.5) * 2 * roughness;
                const double dx = x + 0.5 - puff.x, dy = y + 0.5 - puff.y;
                if (std::hypot(dx, dy) + fray > puff.radius)
                    continue;
                const double fromLight = std::hypot(dx + puff.radius * 0.3, dy + puff.radius * 0.45) + fray * 1.5;
                const double lit = 1.15 - fromLight / (puff.radius * 1.3);
                canvas.set(x, y, tones[int(lit * double(tones.colours.size()))]);
            }
    }
}

void wash(Canvas& canvas, int x, int y, int width, int height, Colour colour, double amount) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            if (const Colour old = canvas.get(column, row); old.visible())
                canvas.set(column, row, mix(old, colour, amount));
}

void castLight(Canvas& canvas, int x, int y, double radius, Colour colour) {
    constexpr int RINGS = 4;
    constexpr double RING_STRENGTH = 0.075;
    for (int dy = -int(radius); dy <= radius; ++dy)
        for (int dx = -int(radius); dx <= radius; ++dx) {
            const double nearness = std::max(0.0, 1 - std::hypot(dx, dy) / radius) * RINGS;
            // Neighbouring pixels round differently, which frays the borders between rings. At the
            // centre both give ring 4, a strength of 0.3.
            const int ring = int(nearness + ((dx + dy) % 2 != 0 ? 0.6 : 0.3));
            wash(canvas, x + dx, y + dy, 1, 1, colour, ring * RING_STRENGTH);
        }
}

} // namespace bake
