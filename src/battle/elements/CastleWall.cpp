/*
 * Lays a row of stone tiles with a tinted highlight over each, then centres the row and stands it
 * on the floor.
 */
#include "battle/elements/CastleWall.h"

#include "battle/elements/Tiling.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/display/Image.h"
#include "widgets/Placing.h"

namespace {

constexpr int TILE_VARIANTS = 8;
constexpr int TILE_OVERLAP = 1;
constexpr int BEHIND_TOWERS = 20; // Both ends together.

} // namespace

CastleWall::CastleWall(std::string_view imageName, double brightness, Colour highlightColour)
    : _imageName(imageName), _stoneBrightness(brightness), _highlightColour(highlightColour) {}

void CastleWall::_init() {
    // A change of brightness costs a draw call, so all the stone comes before all the highlights.
    auto* stone = add<Sprite>();
    stone->setBrightness(_stoneBrightness);

    const std::string firstTile = _imageName + "1";
    const int count = tilesToCover(Global::castleWallWidth() + BEHIND_TOWERS, firstTile);
    // One step serves the whole row, so every variant must be as wide as the first. A width of 40
    // gives a step of 39, with tiles at 0, 39 and 78.
    const int pitch = AssetStore::get().texture(firstTile).width - TILE_OVERLAP;
    for (int i = 0; i < count; ++i) {
        const std::string name = _imageName + std::to_string(i % TILE_VARIANTS + 1);
        stone->add<Image>(name)->setX(i * pitch);
        auto* highlights = add<Image>(name + "-highlights");
        highlights->setX(i * pitch);
        highlights->setColour(_highlightColour);
    }
    // Placing comes last, as the height is known only once the tiles are in.
    centreAcrossStage(*this);
    setY(Global::FLOOR_Y - height());
}
