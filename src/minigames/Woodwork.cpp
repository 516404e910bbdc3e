/*
 * Builds static walls for the physics space and places the pictures that go with them. The two are
 * independent: a piece has no body, and a wall has no picture.
 */
#include "minigames/Woodwork.h"

namespace Woodwork {

physics::Body* addWall(physics::Space& space, const Rect& area, const physics::Material& material, int kind) {
    // The body stands at the area's corner, so its outline starts at 0, 0 and not at the area's
    // own coordinates.
    return space.addBody({.motion = physics::Motion::Static, .position = area.corner(), .kind = kind},
                         {physics::Outline::rect(0, 0, area.width, area.height), material});
}

void addFrameWalls(physics::Space& space, const Rect& outside, double thickness) {
    addWall(space, {outside.x, outside.y, outside.width, thickness});
    addWall(space, {outside.x, outside.bottom() - thickness, outside.width, thickness});
    addWall(space, {outside.x, outside.y, thickness, outside.height});
    addWall(space, {outside.right() - thickness, outside.y, thickness, outside.height});
}

Image* addPiece(Sprite& layer, std::string_view picture, Point corner, bool turned) {
    auto* piece = layer.add<Image>(picture);
    piece->setPosition(corner);
    if (turned) {
        // The scale of -1 turns the picture about its pivot. For a 32 by 16 piece the pivot 32, 16
        // lands on `corner`, and the picture's own 0, 0 lands 32 right and 16 down. The size is
        // read before the scale changes.
        piece->setPivot(piece->width(), piece->height());
        piece->setScale(-1);
    }
    return piece;
}

} // namespace Woodwork
