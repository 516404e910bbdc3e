/*
 * Makes outlines from distance formulas and colours them from the rim inward. A Relief keeps two
 * pictures of one size: what is still bare, and what has been coloured. Each ring moves the edge
 * pixels from the first to the second, so the order of ring calls is the order of the rims, and
 * fill finishes a copy of the result.
 */
#include "bake/painters/shared/Relief.h"

#include <algorithm>
#include <cmath>

namespace bake {

double outsideRoundedBox(int x, int y, double centerX, double centerY, double halfWidth, double halfHeight,
                         double radius) {
    const double dx = std::abs(x + 0.5 - centerX) - halfWidth + radius;
    const double dy = std::abs(y + 0.5 - centerY) - halfHeight + radius;
    // Measured from a box shrunk by the radius, which is then taken off again. With a half width
    // of 10 and a radius of 3, a point 12.5 from the centre on the level gives 5.5 - 3 = 2.5.
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - radius;
}

Canvas roundedShape(int width, int height, double radius) {
    Canvas shape(width, height);
    shape.shade([&](int x, int y) {
        const double across = width / 2.0, down = height / 2.0;
        return outsideRoundedBox(x, y, across, down, across, down, radius) <= 0 ? WHITE : CLEAR;
    });
    return shape;
}

Canvas shieldShape(int width, int height) {
    constexpr double STRAIGHT = 0.42; // Of the height.
    constexpr double PEAK = 0.09;
    Canvas shape(width, height);
    shape.shade([&](int x, int y) {
        const double across = std::abs(x + 0.5 - width / 2.0) / (width / 2.0), down = (y + 0.5) / height;
        const double taper = std::max(0.0, (down - STRAIGHT) / (1 - STRAIGHT));
        // The top edge is highest in the middle and sinks by PEAK of the height towards the sides.
        const bool belowTop = down >= PEAK * (1 - (1 - across) * (1 - across));
        return belowTop && across <= 1 - std::pow(taper, 2.4) ? WHITE : CLEAR;
    });
    return shape;
}

Relief::Relief(const Palette& palette, const Canvas& shape)
    : _palette(palette), _bare(shape), _picture(shape.width(), shape.height()) {}

Relief& Relief::ring(std::string_view tones) {
    // Erased on a copy, since both the edge test and _facing read _bare, which must stay whole
    // until the ring is done.
    Canvas inner = _bare;
    for (int y = 0; y < _bare.height(); ++y)
        for (int x = 0; x < _bare.width(); ++x) {
            if (!_isBare(x, y) || _bare.encloses(x, y))
                continue;
            _picture.set(x, y, _palette[tones[tones.size() == 1 ? 0 : _facing(x, y)]]);
            inner.set(x, y, CLEAR);
        }
    _bare = inner;
    return *this;
}

Relief& Relief::rings(std::initializer_list<std::string_view> tones) {
    for (const std::string_view each : tones)
        ring(each);
    return *this;
}

// 0 toward the light, 1 across it, 2 away from it.
int Relief::_facing(int x, int y) const {
    constexpr int REACH = 2;
    constexpr int ACROSS = 7;
    int inward = 0;
    for (int down = -REACH; down <= REACH; ++down)
        for (int right = -REACH; right <= REACH; ++right)
            if (_isBare(x + right, y + down))
                inward += right + down;
    // On a long straight top edge the sum is 5 * (0 + 1 + 2) = 15, so 0; at a square upper right
    // corner it cancels to 0, so 1.
    return inward > ACROSS ? 0 : inward < -ACROSS ? 2 : 1;
}

char banded(std::string_view tones, int x, int y, double amount) {
    constexpr double SEAM = 0.18; // Of a band.
    // Stopping short of 1 keeps the last band in range; `tones` must not be empty. Of three tones,
    // 0.3 gives 0.9, which lies in the seam of band 0, so every other pixel takes tone 1.
    const double place = std::clamp(amount, 0.0, 0.999) * double(tones.size());
    const auto band = std::size_t(place);
    const bool early = place - double(band) > 1 - SEAM && (x + y) % 2 == 0;
    return tones[std::min(band + early, tones.size() - 1)];
}

} // namespace bake
