#include "battle/elements/Background.h"

#include "battle/elements/NightSky.h"
#include "battle/elements/Tiling.h"
#include "data/InitData.h"
#include "data/Layout.h"
#include "data/Skies.h"
#include "data/Tuning.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "services/Settings.h"
#include "widgets/Builders.h"

namespace {

const std::string FOLDER = "environments/";

// From each edge of the stage to a little way behind the tower.
int landWidth() {
    constexpr int behindTower = 10;
    return Global::castleX() + behindTower;
}

} // namespace

Background::Background(std::string_view castleType, std::string_view bgImageName)
    : _castleType(castleType), _bgImageName(bgImageName) {}

void Background::updateBackground() {
    if (_nightSky)
        _nightSky->twinkle();
}

void Background::_init() {
    const SkyProfile& sky = Global::skyProfile(_bgImageName);
    _addSky();
    addQuad(*this, {0, Global::FLOOR_Y, Global::stageW(), Global::FLOOR_HEIGHT}, Global::COL_BLACK);
    _addTiles(FOLDER + _castleType + "-floor", Global::FLOOR_Y);
    if (sky.starsVisible)
        _nightSky = add<NightSky>(sky, Global::getCastleRandomSeed(_castleType), Settings::levelID());

    const int pieces = tilesToCover(landWidth(), FOLDER + "background-" + _castleType + "-left-main");
    _addSilhouettes("background", sky.silhouetteTone, pieces);
    _addSilhouettes("foreground", Global::COL_WHITE, pieces);
}

// A ground shake pulls the world down, and shows the sky's mirror image above it in place of a black gap.
void Background::_addSky() {
    _addTiles(FOLDER + _bgImageName, 0);
    const int tiles = numChildren();
    _addTiles(FOLDER + _bgImageName, 0);
    for (int i = tiles; i < numChildren(); ++i)
        children()[i]->setScaleY(-1);
}

void Background::_addTiles(const std::string& textureName, int y) {
    const int count = tilesToCover(Global::stageW(), textureName);
    for (int i = 0; i < count; ++i) {
        auto* tile = add<Image>(textureName);
        tile->setPosition(i * tile->width(), y);
    }
}

// On each side the main piece stands next to the tower, and the repeats run outward from it.
void Background::_addSilhouettes(std::string_view depth, Colour tint, int pieces) {
    for (const bool left : {true, false}) {
        const std::string prefix = FOLDER + std::string(depth) + "-" + _castleType + (left ? "-left" : "-right");
        double edge = left ? landWidth() : Global::stageW() - landWidth();
        for (int i = 0; i < pieces; ++i) {
            auto* piece = add<Image>(prefix + (i == 0 ? "-main" : "-repeat"));
            const double nextEdge = left ? edge - piece->width() : edge + piece->width();
            piece->setPosition(std::min(edge, nextEdge), Global::FLOOR_Y - piece->height());
            piece->setColour(tint);
            edge = nextEdge;
        }
    }
}
