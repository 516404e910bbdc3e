/*
 * Draws shapes pixel by pixel and turns them into bevelled pictures. A shape gives the bare area;
 * a ring colours its edge and takes that edge away, so rings go from the outside in and the fill
 * comes last, on whatever is left. The free functions dither between tones and lay finished
 * pictures on others.
 */
#include "bake/painters/ui/Relief.h"

#include <algorithm>
#include <cmath>

namespace bake {

Canvas roundedShape(int width, int height, double radius) {
    Canvas shape(width, height);
    shape.shade([&](int x, int y) {
        // Measures from the pixel's centre to an inner rectangle, inset by the radius. At 10 by 10
        // with radius 3, pixel (0, 0) lies 2.5 out both ways, 3.5 in all, and stays clear; (1, 0)
        // comes to 2.9 and is filled.
        const double outX = std::max(0.0, std::abs(x + 0.5 - width / 2.0) - (width / 2.0 - radius));
        const double outY = std::max(0.0, std::abs(y + 0.5 - height / 2.0) - (height / 2.0 - radius));
        return std::hypot(outX, outY) <= radius ? WHITE : CLEAR;
    });
    return shape;
}

Canvas shieldShape(int width, int height) {
    constexpr double STRAIGHT = 0.42; // of the height
    constexpr double PEAK = 0.09;
    Canvas shape(width, height);
    shape.shade([&](int x, int y) {
        const double across = std::abs(x + 0.5 - width / 2.0) / (width / 2.0), down = (y + 0.5) / height;
        const double taper = std::max(0.0, (down - STRAIGHT) / (1 - STRAIGHT));
        const bool belowTop = down >= PEAK * (1 - (1 - across) * (1 - across));
        return belowTop && across <= 1 - std::pow(taper, 2.4) ? WHITE : CLEAR;
    });
    return shape;
}

Relief::Relief(const Palette& palette, const Canvas& shape)
    : _palette(palette), _bare(shape), _picture(shape.width(), shape.height()) {}

Relief& Relief::ring(std::string_view tones) {
    Canvas inner = _bare;
    for (int y = 0; y < _bare.height(); ++y)
        for (int x = 0; x < _bare.width(); ++x) {
            // Tested on _bare while the removals go to `inner`; otherwise each cleared pixel would
            // expose the next and one pass would eat the whole shape.
            const bool enclosed = _isBare(x - 1, y) && _isBare(x + 1, y) && _isBare(x, y - 1) && _isBare(x, y + 1);
            if (!_isBare(x, y) || enclosed)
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
    // On a straight top edge the three bare rows add 5 * (0 + 1 + 2) = 15, so it faces the light.
    // At an upper right corner the two directions cancel out and give 1.
    return inward > ACROSS ? 0 : inward < -ACROSS ? 2 : 1;
}

char banded(std::string_view tones, int x, int y, double amount) {
    constexpr double SEAM = 0.18; // of a band
    const double place = std::clamp(amount, 0.0, 0.999) * double(tones.size());
    const auto band = std::size_t(place);
    // With four tones, 0.24 gives place 0.96, late in band 0, so every other pixel already takes
    // tone 1. The last band has no successor, hence the min below.
    const bool early = place - double(band) > 1 - SEAM && (x + y) % 2 == 0;
    return tones[std::min(band + early, tones.size() - 1)];
}

void blitCentred(Canvas& target, const Canvas& source, int offsetY) {
    target.blit(source, (target.width() - source.width()) / 2, (target.height() - source.height()) / 2 + offsetY);
}

void blitInCorners(Canvas& target, const Canvas& ornament, int inset) {
    for (const int x : {inset, target.width() - ornament.width() - inset})
        for (const int y : {inset, target.height() - ornament.height() - inset})
            target.blit(ornament, x, y);
}

Canvas outlined(const Canvas& picture, Color color) {
    // The picture moves one pixel right and down in the result, so lay it one pixel further up and
    // left to keep its place.
    Canvas result = picture.cropped(-1, -1, picture.width() + 2, picture.height() + 2);
    result.outline(color);
    return result;
}

} // namespace bake
