/*
 * Draws and transforms pictures pixel by pixel. Shapes may hang over the edge, because set() drops
 * what falls outside and get() reads CLEAR there. The methods that return a Canvas leave the
 * original alone and mostly build on those that draw: withMargin on cropped, cropped on blit,
 * outlined on withMargin and outline, rotated on blitRotated. Slanted and curved shapes are judged
 * at pixel centres, half a pixel in from the corner.
 */
#include "bake/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

// A plain cast rounds towards zero and would bring -0.5 to column 0; this gives -1, which lies
// outside.
int floorToInt(double value) {
    return int(std::floor(value));
}

// Each quarter of a pixel follows its two neighbours where they form a diagonal edge. `read` says what lies outside.
Canvas doubledSmoothly(const Canvas& source, Colour (Canvas::*read)(int, int) const) {
    const auto at = [&](int x, int y) { return (source.*read)(x, y); };
    Canvas result(source.width() * 2, source.height() * 2);
    result.shade([&](int x, int y) {
        // across and down point from the middle of the source pixel towards this quarter: x = 5 is
        // the right half of column 2, so across is 1.
        const int column = x / 2, row = y / 2, across = x % 2 * 2 - 1, down = y % 2 * 2 - 1;
        const Colour beside = at(column + across, row);
        // The two neighbours on this quarter's side must match each other and differ from both
        // opposite ones; otherwise straight edges and single lines would be altered too.
        const bool diagonal =
            beside == at(column, row + down) && beside != at(column - across, row) && beside != at(column, row - down);
        return diagonal ? beside : at(column, row);
    });
    return result;
}

} // namespace

Canvas::Canvas(int width, int height, Colour colour) : _width(width), _height(height) {
    // Checked before the cast to size_t, which would turn a negative width into a huge one.
    if (width < 0 || height < 0)
        throw std::invalid_argument("a picture's size is negative");
    _pixels.assign(std::size_t(width) * height, colour);
}

// On an empty canvas the clamp ends at -1, so the result is CLEAR.
Colour Canvas::nearest(int x, int y) const {
    return get(std::min(std::max(x, 0), _width - 1), std::min(std::max(y, 0), _height - 1));
}

bool Canvas::encloses(int x, int y) const {
    return get(x - 1, y).visible() && get(x + 1, y).visible() && get(x, y - 1).visible() && get(x, y + 1).visible();
}

void Canvas::fill(int x, int y, int width, int height, Colour colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            set(column, row, colour);
}

// Takes one step per pixel of the longer direction, so the line has no gaps. From (0, 0) to (4,
// 2), y goes 0, 1, 1, 2, 2. The minimum of 1 keeps a line of a single point from dividing by zero.
void Canvas::line(int x0, int y0, int x1, int y1, Colour colour) {
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int step = 0; step <= steps; ++step) {
        const double along = double(step) / steps;
        set(floorToInt(x0 + (x1 - x0) * along + 0.5), floorToInt(y0 + (y1 - y0) * along + 0.5), colour);
    }
}

void Canvas::disc(double centerX, double centerY, double radius, Colour colour) {
    ellipse(centerX, centerY, radius, radius, colour);
}

// Covers the pixels whose centres are within the curve. A radius of 1 about (1, 1) gives a block
// of 2 by 2.
void Canvas::ellipse(double centerX, double centerY, double radiusX, double radiusY, Colour colour) {
    for (int y = floorToInt(centerY - radiusY); y <= centerY + radiusY; ++y)
        for (int x = floorToInt(centerX - radiusX); x <= centerX + radiusX; ++x) {
            const double across = (x + 0.5 - centerX) / radiusX, down = (y + 0.5 - centerY) / radiusY;
            if (across * across + down * down <= 1)
                set(x, y, colour);
        }
}

// Finds where the edges cross the middle of each row and fills between successive pairs, so areas
// that overlap twice become holes.
void Canvas::polygon(const std::vector<Point>& corners, Colour colour) {
    for (int y = 0; y < _height; ++y) {
        const double middle = y + 0.5;
        std::vector<int> crossings;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point from = corners[i], to = corners[(i + 1) % corners.size()];
            // Counts a corner lying exactly on the middle for one side alone, which keeps the
            // number of crossings even. Level edges fail the test, so the division below is not by
            // zero.
            if ((from.y <= middle) != (to.y <= middle))
                crossings.push_back(floorToInt(from.x + (to.x - from.x) * (middle - from.y) / (to.y - from.y) + 0.5));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            fill(crossings[i], y, crossings[i + 1] - crossings[i], 1, colour);
    }
}

void Canvas::outline(Colour colour, bool corners) {
    // Neighbours are judged on a copy, or fresh outline pixels would be outlined in turn.
    const Canvas before = *this;
    const auto on = [&](int x, int y) { return before.get(x, y).visible(); };
    shade([&](int x, int y) {
        if (on(x, y))
            return before.get(x, y);
        const bool bySide = on(x - 1, y) || on(x + 1, y) || on(x, y - 1) || on(x, y + 1);
        const bool byCorner = on(x - 1, y - 1) || on(x + 1, y - 1) || on(x - 1, y + 1) || on(x + 1, y + 1);
        return bySide || (corners && byCorner) ? colour : CLEAR;
    });
}

void Canvas::blit(const Canvas& source, int x, int y) {
    for (int row = 0; row < source._height; ++row)
        for (int column = 0; column < source._width; ++column)
            blend(x + column, y + row, source.get(column, row));
}

// Works backwards: for each pixel here, it turns the centre back about the target to find the
// source pixel that lands on it. That leaves no holes, as pushing source pixels forward could.
void Canvas::blitRotated(const Canvas& source, Point pivot, Point target, double degrees) {
    // Must equal the enlargement of both branches below: one scale of 4, or two doublings. Quarter
    // turns use the plain one, so that their pixels come out unchanged.
    constexpr int DETAIL = 4;
    const bool square = std::fmod(degrees, 90) == 0;
    // Thin lines survive being sampled at an angle once their stairs are rounded off.
    const Canvas fine = square ? source.transformed({.scale = DETAIL})
                               : doubledSmoothly(doubledSmoothly(source, &Canvas::nearest), &Canvas::nearest);
    const double sine = std::sin(degrees * PI / 180), cosine = std::cos(degrees * PI / 180);
    // Keeps a sample that lies exactly between two pixels from going either way with rounding error.
    constexpr double NUDGE = 1e-6;
    shade([&](int x, int y) {
        const double across = x + 0.5 - target.x, down = y + 0.5 - target.y;
        return fine
            .get(floorToInt((pivot.x + across * cosine + down * sine + NUDGE) * DETAIL),
                 floorToInt((pivot.y - across * sine + down * cosine + NUDGE) * DETAIL))
            .over(get(x, y));
    });
}

// Flips, swaps and fades in one pass, then turns, then scales. Fading early gives the same result
// as fading last, since the later steps just move or repeat pixels.
Canvas Canvas::transformed(const Look& look) const {
    Canvas result(_width, _height);
    result.shade([&](int x, int y) {
        return look.swap(get(look.flipX ? _width - 1 - x : x, look.flipY ? _height - 1 - y : y)).faded(look.opacity);
    });
    // Masking with 3 brings any count into 0 to 3: 5 turns become 1 and -1 becomes 3. Each turn
    // exchanges width and height, and the bottom left pixel moves to the top left.
    for (int turn = 0; turn < (look.turns & 3); ++turn) {
        Canvas turned(result._height, result._width);
        turned.shade([&](int x, int y) { return result.get(y, result._height - 1 - x); });
        result = std::move(turned);
    }
    if (look.scale == 1)
        return result;
    Canvas scaled(result._width * look.scale, result._height * look.scale);
    scaled.shade([&](int x, int y) { return result.get(x / look.scale, y / look.scale); });
    return scaled;
}

// The size stays the same, so corners that swing past the edge are lost; add a margin first to
// keep them.
Canvas Canvas::rotated(double degrees) const {
    const Point middle{_width / 2.0, _height / 2.0};
    Canvas result(_width, _height);
    result.blitRotated(*this, middle, middle, degrees);
    return result;
}

// Shifting by -x and -y brings the area's corner to the origin; blit drops the rest.
Canvas Canvas::cropped(int x, int y, int width, int height) const {
    Canvas result(width, height);
    result.blit(*this, -x, -y);
    return result;
}

Canvas Canvas::withMargin(int margin) const {
    return cropped(-margin, -margin, _width + 2 * margin, _height + 2 * margin);
}

Canvas Canvas::outlined(Colour colour, bool corners) const {
    Canvas result = withMargin(1);
    result.outline(colour, corners);
    return result;
}

// Reads with get, so the outside counts as clear and the picture's own corners are rounded.
// blitRotated passes nearest instead, which extends the edge.
Canvas Canvas::doubled() const {
    return doubledSmoothly(*this, &Canvas::get);
}

// A faded pixel that is still visible takes the full colour, so its opacity is not carried over.
Canvas Canvas::silhouette(Colour colour) const {
    Canvas result(_width, _height);
    result.shade([&](int x, int y) { return get(x, y).visible() ? colour : CLEAR; });
    return result;
}

} // namespace bake
