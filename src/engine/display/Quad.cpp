/*
 * Passes the rectangle to the draw list as an area of plain colour.
 */
#include "engine/display/Quad.h"

#include "engine/display/DrawList.h"

void Quad::_drawContent(DrawList& list, const DrawState& state) const {
    list.addSolid(_area, _colour, state);
}
