/*
 * Holds a box at the local origin and a colour; the box serves as both the bounds and the area
 * drawn.
 */
#pragma once

#include "engine/display/DisplayObject.h"

// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Colour colour = 0xFFFFFF) : _area{0, 0, width, height}, _colour(colour) {}

    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

protected:
    Rect _boundsUnder(const Transform& transform) const override { return transform.apply(_area); }
    void _drawContent(DrawList& list, const DrawState& state) const override;

private:
    // Fixed at construction: setWidth and setHeight change the scale and leave this alone.
    Rect _area;
    Colour _colour;
};
