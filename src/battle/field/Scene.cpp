/*
 * Stacks the layers that a battle is drawn on and shakes them after a blow. Later children are
 * drawn over earlier ones, so the order in which the constructor adds the layers is the order of
 * depth. The interface hangs from the root beside the game world, which is why groundShake leaves
 * it still.
 */
#include "battle/field/Scene.h"

#include "battle/elements/Background.h"
#include "data/BattleSetup.h"
#include "data/Skies.h"
#include "engine/tween/Scheduler.h"
#include "services/Settings.h"

namespace {

constexpr int SKY_OFFSET = 5;
// A shake above this takes longer to settle.
constexpr double BIG_SHAKE = 7;

// A level that names no sky takes its turn in the round of the day.
std::string chooseSky(const BattleSetup& setup) {
    if (!setup.background.empty())
        return setup.background;
    // Skies are numbered from 1, and a remainder of 0 stands for the last. With seven skies, level
    // 2 gives 7 % 7 = 0 and so sky 7, and level 3 gives sky 1.
    const int number = (Settings::levelID() % Global::NO_OF_SKIES + SKY_OFFSET) % Global::NO_OF_SKIES;
    return std::string(Global::getSkyBGFromNumber(number > 0 ? number : Global::NO_OF_SKIES));
}

Sprite& addUntouchableLayer(Sprite& parent) {
    auto* layer = parent.add<Sprite>();
    layer->setTouchable(false);
    return *layer;
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. Moving a
// field there would restack the layers, and sky has to stay ahead of the background that is built
// from it.
Scene::Scene(Sprite& root, Scheduler& tweens, const BattleSetup& setup)
    : sky(chooseSky(setup)), gameWorld(*root.add<Sprite>()),
      background(*gameWorld.add<Background>(setup.castleType, sky)), mainLayer(*gameWorld.add<Sprite>()),
      debrisLayer(addUntouchableLayer(gameWorld)), flyerLayer(addUntouchableLayer(gameWorld)),
      rewardsLayer(addUntouchableLayer(gameWorld)), scoreMultiplierLayer(addUntouchableLayer(gameWorld)),
      topLayer(addUntouchableLayer(gameWorld)), interfaceLayer(*root.add<Sprite>()), _tweens(tweens) {
    background.setTouchable(false);
}

void Scene::groundShake(double amount) {
    // An earlier shake is dropped first, or two tweens would pull at the same y.
    _tweens.remove(&gameWorld);
    gameWorld.setY(amount);
    _tweens.tween(&gameWorld, amount > BIG_SHAKE ? Global::SPEED_NORMAL : Global::SPEED_FAST)
        .y(0)
        .ease(Ease::OutElastic);
}
