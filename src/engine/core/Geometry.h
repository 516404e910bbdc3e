#pragma once

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

// Places and sizes are in stage pixels, x to the right and y downward; angles are radians, clockwise.

inline constexpr double HALF_TURN = std::numbers::pi;

// Whole numbers and reals mix freely in the braces of a Point or a Rect.
template <class T>
concept Coordinate = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Coordinate auto x, Coordinate auto y) : x(x), y(y) {}

    // One pixel away in that direction.
    static Point towards(double radians) { return {std::cos(radians), std::sin(radians)}; }

    double angle() const { return std::atan2(y, x); }
    double length() const { return std::sqrt(x * x + y * y); }
    // The same direction at another length; no direction stays none.
    Point withLength(double wanted) const { return length() > 0 ? *this * (wanted / length()) : Point{}; }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

inline Point wholePixels(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

inline int wholeDistance(Point from, Point to) {
    return toInt((to - from).length());
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Coordinate auto x, Coordinate auto y, Coordinate auto width, Coordinate auto height)
        : x(x), y(y), width(width), height(height) {}

    static Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point corner() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // All four edges are outside, as for a button.
    bool strictlyContains(Point p) const { return p.x > x && p.y > y && p.x < right() && p.y < bottom(); }
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    Rect movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect united(const Rect& other) const {
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }
    Rect intersected(const Rect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }
    bool operator==(const Rect&) const = default;
};

// Takes points from one object's coordinates into another's.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool isUpright() const { return b == 0 && c == 0; }

    // The upright box around a transformed one.
    Rect apply(const Rect& box) const {
        const Point corner = apply(box.corner());
        const Point across{a * box.width, b * box.width};
        const Point down{c * box.height, d * box.height};
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
                std::abs(across.y) + std::abs(down.y)};
    }

    // The way back. Something scaled to nothing has none and gives NaN, which no box contains.
    Point undo(Point p) const {
        const double determinant = a * d - b * c;
        if (determinant == 0)
            return {NAN, NAN};
        return {(d * (p.x - tx) - c * (p.y - ty)) / determinant, (a * (p.y - ty) - b * (p.x - tx)) / determinant};
    }

    // `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};
