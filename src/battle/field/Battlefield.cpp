/*
 * Builds a battle's keepers and hands each the earlier ones it works with.
 */
#include "battle/field/Battlefield.h"

#include "data/Levels.h"

// Members are built in the order the header declares them, whatever the order here. Moving one
// there can break this: flags asks the finished castle for its layer.
Battlefield::Battlefield(Sprite& root, Scheduler& scheduler, std::string_view gameMode, const Payout::Terms& terms)
    : setup(Global::battleSetup(gameMode)), tweens(scheduler), log(gameMode), space({0, Global::PHYSICS_GRAVITY}),
      scene(root, tweens, setup), castle(scene, space, setup.castleType), bursts(scene.debrisLayer, space),
      effects(scene, tweens), banners(scene.topLayer), horde(scene, space), missiles(scene, space, bursts),
      rocks(scene, space, bursts, missiles), drifters(scene, space, bursts),
      flags(castle.flagLayer(), space, bursts, setup.flagCount()), defenders(scene, space, missiles, log, setup),
      blessings(flags, defenders), payout(scene.rewardsLayer, space, tweens, blessings, log, terms) {}
