/*
 * Builds the castle's pictures and the floor body, and publishes the castle's measurements through
 * Global. Those depend on the tower texture of the chosen castle type, so the constructor measures
 * before it places anything. Enemy states such as StatePropeller read the same values, so a castle
 * has to exist before they are created.
 */
#include "battle/field/Castle.h"

#include "battle/elements/CastleWall.h"
#include "battle/field/BodyKinds.h"
#include "battle/field/Scene.h"
#include "data/Layout.h"
#include "data/Skies.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/physics/Space.h"
#include "services/Settings.h"
#include "widgets/Builders.h"

namespace {

// The floor runs on past both edges of the stage, under the goblins who are still to come on.
constexpr int FLOOR_OVERHANG = 200;
// How far the part of the wall that takes stains lies from the towers, their tops and the floor.
constexpr int BLOOD_SIDE_MARGIN = 10;
constexpr int BLOOD_TOP_MARGIN = 80;
constexpr int BLOOD_BOTTOM_MARGIN = 10;

// Order matters, because later values are read back from earlier ones: the right end of the wall
// is the second tower's x. With a castle 400 wide and towers of 60, the wall is 280 wide and runs
// from 60 to 340, counted from the castle's left edge.
void measure(const Texture& tower) {
    Global::setCastleTowerWidth(tower.width);
    Global::setCastleWallWidth(Global::castleWidth() - 2 * tower.width);
    Global::setCastleY(Global::FLOOR_Y - tower.height);
    Global::setCastleTower2xPos(Global::castleX() + Global::castleWidth() - tower.width);
    Global::setCastleWallLeft(Global::castleX() + tower.width);
    Global::setCastleWallRight(Global::castleTower2xPos());
    Global::setClimbPoints();
}

// The same picture on both towers, centred on each, and then its highlights.
void addToTowers(Sprite& layer, const std::string& name, const SkyProfile& sky) {
    // A top 80 wide on a tower 60 wide overhangs by 10 on each side. For the tower's own picture
    // this is zero.
    const int overhang = (AssetStore::get().texture(name).width - Global::castleTowerWidth()) / 2;
    for (const int towerX : {Global::castleX(), Global::castleTower2xPos()}) {
        auto* stone = layer.add<Image>(name);
        stone->setPosition(towerX - overhang, Global::castleY());
        stone->setBrightness(sky.castleBrightness);
        // Every picture used here needs a second texture, named with this suffix.
        auto* highlights = layer.add<Image>(name + "-highlights");
        highlights->setPosition(stone->position());
        highlights->setColour(sky.castleHighlightColour);
    }
}

void addFloor(physics::Space& space) {
    const double width = Global::stageW() + 2 * FLOOR_OVERHANG;
    // The body stands at x 0, so its outline starts at a negative x and is widened by the overhang
    // twice, once for each side.
    space.addBody(
        {.motion = physics::Motion::Static, .position = {0, Global::FLOOR_Y}, .kind = BodyKind::FLOOR},
        {.outline = physics::Outline::rect(-FLOOR_OVERHANG, 0, width, Global::FLOOR_HEIGHT), .filter = Filters::FLOOR});
}

} // namespace

Castle::Castle(Scene& scene, physics::Space& space, std::string_view castleType) {
    const std::string prefix = "environments/" + std::string(castleType);
    const SkyProfile& sky = Global::skyProfile(scene.sky);
    measure(AssetStore::get().texture(prefix + "-tower"));

    Sprite& layer = *scene.mainLayer.add<Sprite>();
    layer.setTouchable(false);
    // Later children are drawn over earlier ones: flags stand before the wall but behind the
    // towers, and blood covers them all.
    layer.add<CastleWall>(prefix + "-wall", sky.castleBrightness, sky.castleHighlightColour);
    _flagLayer = layer.add<Sprite>();
    addToTowers(layer, prefix + "-tower", sky);
    addToTowers(layer, prefix + "-tower-top", sky);
    _bloodSplatLayer = layer.add<Sprite>();

    // The area is centred on the stage. With a wall of 280 and a stage of 800 it is 260 wide and
    // runs from 270 to 530.
    const double bloodWidth = Global::castleWallWidth() - 2 * BLOOD_SIDE_MARGIN;
    _bloodArea = Rect::between((Global::stageW() - bloodWidth) / 2, Global::castleY() + BLOOD_TOP_MARGIN,
                               (Global::stageW() + bloodWidth) / 2, Global::FLOOR_Y - BLOOD_BOTTOM_MARGIN);
    addFloor(space);
}

// A strip between the inner edges of the two towers, starting at the height of their tops.
Rect Castle::dropArea() const {
    return Rect::between(Global::castleWallLeft(), Global::castleY(), Global::castleWallRight(),
                         Global::castleY() + Global::CASTLETOPTOUCHAREA_HEIGHT);
}

void Castle::addBloodSplat(Point at) {
    // A splat is judged by its centre alone, and one outside the area is dropped silently.
    if (!_bloodArea.contains(at))
        return;
    addCentred(*_bloodSplatLayer, Settings::bloodRed() ? "game/blood-splat" : "game/blood-splat-green", at);
}
