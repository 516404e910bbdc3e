#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

// The joinery of the dice tray, the pachinko board and the minigolf course: walls that things bounce off, and the
// pictures laid over them.
namespace Woodwork {

physics::Body* addWall(physics::Space& space, const Rect& area, const physics::Material& material = {}, int kind = 0);
// Four walls, just inside `outside`.
void addFrameWalls(physics::Space& space, const Rect& outside, double thickness);

// A turned piece is given a half turn, and covers the same rectangle.
Image* addPiece(Sprite& layer, std::string_view picture, Point corner, bool turned = false);

} // namespace Woodwork
