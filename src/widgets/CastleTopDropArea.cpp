/*
 * Draws a fill with four border strips and shows readiness by recolouring them. The parts are made
 * in _init(), and setReady() relies on them, so it must not be called earlier.
 */
#include "widgets/CastleTopDropArea.h"

#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/Quad.h"
#include "widgets/Builders.h"

namespace {

constexpr int LINE_THICKNESS = 2;
constexpr Colour READY_FILL = 0x003300;
constexpr Colour NOT_READY_FILL = 0x330000;

} // namespace

CastleTopDropArea::CastleTopDropArea(double width, double height) : _width(toInt(width)), _height(toInt(height)) {}

void CastleTopDropArea::setReady(bool ready) {
    _fill->setColour(ready ? READY_FILL : NOT_READY_FILL);
    for (Quad* border : _borders)
        border->setColour(ready ? Global::COL_GREEN : Global::COL_RED);
}

void CastleTopDropArea::_init() {
    _fill = add<Quad>(_width, _height);
    const int innerRight = _width - LINE_THICKNESS;
    const int innerBottom = _height - LINE_THICKNESS;
    // The top and bottom strips take the full width and the sides fit between them, so no corner
    // is covered twice. At a height of 50 the sides run from 2 to 48.
    for (const Rect& strip :
         {Rect::between(0, 0, _width, LINE_THICKNESS), Rect::between(0, innerBottom, _width, _height),
          Rect::between(0, LINE_THICKNESS, LINE_THICKNESS, innerBottom),
          Rect::between(innerRight, LINE_THICKNESS, _width, innerBottom)})
        _borders.push_back(addQuad(*this, strip));
    setReady(true);
}
