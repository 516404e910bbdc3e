#pragma once

// A picture being drawn. The origin is the top left pixel, nothing is anti-aliased, and whatever falls outside is
// dropped. Shapes replace the pixels under them, so CLEAR erases; `blend` and `blit` lay theirs on top.

#include "bake/Colour.h"

#include <numbers>
#include <span>

namespace bake {

inline constexpr double PI = std::numbers::pi;

// Pixel (0, 0) covers the square from (0, 0) to (1, 1).
struct Point {
    double x = 0, y = 0;
};

// How a picture is changed as it is laid down, in the order of the fields.
struct Look {
    bool flipX = false;
    bool flipY = false;
    int turns = 0; // Quarter turns, clockwise.
    Swap swap;
    int scale = 1;
    double opacity = 1;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Colour colour = CLEAR);

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<const Colour> pixels() const { return _pixels; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    bool operator==(const Canvas&) const = default;

    Colour get(int x, int y) const { return contains(x, y) ? _pixels[y * _width + x] : CLEAR; }
    // Outside the picture, gives the nearest pixel of its edge.
    Colour nearest(int x, int y) const;
    // Whether all four pixels that share a side with this one are visible.
    bool encloses(int x, int y) const;
    void set(int x, int y, Colour colour) {
        if (contains(x, y))
            _pixels[y * _width + x] = colour;
    }
    void blend(int x, int y, Colour colour) { set(x, y, colour.over(get(x, y))); }
    // Sets every pixel to shader(x, y).
    template <typename Shader>
    void shade(Shader shader) {
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x)
                _pixels[y * _width + x] = shader(x, y);
    }

    void fill(int x, int y, int width, int height, Colour colour);
    void line(int x0, int y0, int x1, int y1, Colour colour);
    void disc(double centerX, double centerY, double radius, Colour colour);
    void ellipse(double centerX, double centerY, double radiusX, double radiusY, Colour colour);
    void polygon(const std::vector<Point>& corners, Colour colour);
    // Colours the clear pixels that share a side with a visible one; leave a margin for them.
    void outline(Colour colour, bool corners = false);

    void blit(const Canvas& source, int x, int y);
    void blit(const Canvas& source, int x, int y, const Look& look) { blit(source.transformed(look), x, y); }
    // Turns the source clockwise about its `pivot`, which lands on `target`. Adds no new colours.
    void blitRotated(const Canvas& source, Point pivot, Point target, double degrees);

    Canvas transformed(const Look& look) const;
    // Turned clockwise about the middle, at the same size.
    Canvas rotated(double degrees) const;
    // The area may reach outside the picture, which adds a clear margin.
    Canvas cropped(int x, int y, int width, int height) const;
    Canvas withMargin(int margin) const;
    // With a margin of one pixel, and the outline in it.
    Canvas outlined(Colour colour, bool corners = false) const;
    // Twice the size, with the steps of its diagonals rounded off. Adds no new colours.
    Canvas doubled() const;
    Canvas silhouette(Colour colour) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Colour> _pixels;
};

} // namespace bake
