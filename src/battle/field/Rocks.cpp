/*
 * Brings rocks into play, looks after them on each update and clears them away. Whether dropped,
 * split off or spat out, a rock is made in _add, which gives it a body, a first impulse and a
 * place in the list. From there update lights bombs, starts death countdowns and removes what has
 * crumbled, exploded or left the stage. Two listeners on the game world let rocks already in play
 * call for further rocks or arrows. Arrows go to Missiles and never enter this list.
 */
#include "battle/field/Rocks.h"

#include "battle/field/BodyKinds.h"
#include "battle/field/Bursts.h"
#include "battle/field/Horde.h"
#include "battle/field/Missiles.h"
#include "battle/field/Scene.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/EventNames.h"
#include "data/Layout.h"
#include "services/Audio.h"
#include "services/Log.h"
#include "services/RockSounds.h"

namespace {

// Y grows downward, so this pushes a released rock down, while the negative y values below throw
// pieces up.
constexpr Point DROP_IMPULSE{0, 30};

// Where released rocks and arrows start, from the rock that held them.
constexpr Point SPAWN_OFFSET{0, -20};
constexpr Point SPLIT_ARROW_OFFSET{7, 0};
constexpr Point MUZZLE_OFFSET{13, 0};

// The pieces of a controlled split, in order.
struct Launch {
    Point offset;
    Point impulse;
};
// The first pair flies steeply up to the left and right; the second starts eight pixels out on
// each side and flies flatter. A split of three uses the first pair and the left piece of the
// second.
constexpr Launch CONTROLLED_LAUNCHES[] = {
    {{0, 10}, {-25, -60}}, {{0, 10}, {25, -60}}, {{-8, 10}, {-50, -40}}, {{8, 10}, {50, -40}}};
// The impulses of a piece whose row gives no powers.
constexpr IntPair SCATTER_X{-4, 4};
constexpr IntPair SCATTER_Y{-6, 0};

constexpr IntPair RANDOM_SPIN{10, 30};
constexpr int SPIN_PER_FLICK = 5;
constexpr int MAX_FLICK_SPIN = 40;

// Powers in a weapon row are in hundredths, so a draw of 300 gives an impulse of 3. The fallback
// is used as it stands.
double drawImpulse(std::optional<RealPair> power, IntPair fallback) {
    return power ? drawBetween(*power) / 100 : drawBetween(fallback);
}

// The radius counts only for a weapon that has no box size.
physics::Shape shapeOf(const WeaponRow& weapon) {
    return {.outline = weapon.boxSize ? physics::Outline::box(weapon.boxSize->first, weapon.boxSize->second)
                                      : physics::Outline::circle(weapon.radius),
            .material = {.density = weapon.density,
                         .elasticity = weapon.elasticity,
                         .rollingFriction = static_cast<double>(weapon.rollingFriction)},
            .filter = Filters::ROCK};
}

// Measured between the two positions, not the outlines. A distance of exactly BOMB_TRIGGER_DIST
// still counts.
bool isNearAny(const Horde& horde, const Rock& bomb) {
    const auto isNear = [&bomb](const Enemy& enemy) {
        return (enemy.position() - bomb.position()).length() <= Global::BOMB_TRIGGER_DIST;
    };
    return horde.list().find(isNear).isPresent();
}

// The top edge is left out on purpose of the test, so a rock thrown above the stage stays in play
// and can fall back. At the other edges it gets a margin of its own full width or height.
bool hasLeftStage(const Rock& rock) {
    const Rect bounds = rock.bounds();
    return rock.x() > Global::stageW() + bounds.width || rock.x() < -bounds.width ||
           rock.y() > Global::STAGEH + bounds.height;
}

} // namespace

Rocks::Rocks(Scene& scene, physics::Space& space, Bursts& bursts, Missiles& missiles)
    : _scene(scene), _space(space), _bursts(bursts), _missiles(missiles), _list(space) {
    // Events bubble up from the rocks, so one pair of listeners here also serves rocks that are
    // added later.
    scene.gameWorld.addEventListener(Global::EVENT_REPEATSPAWN_ROCK, this, &Rocks::_onRepeatSpawnRock);
    scene.gameWorld.addEventListener(Global::EVENT_REPEATSPAWN_ARROWS, this, &Rocks::_onRepeatSpawnArrows);
}

RockActor Rocks::drop(std::string_view type, Point at) {
    return _add(type, {at.x, std::trunc(at.y)}, DROP_IMPULSE);
}

void Rocks::remove(RockActor rock) {
    Log::flushRockFromHitLog(rock->rockID());
    _list.remove(rock);
}

// Rocks are removed from inside this walk, so forEach has to bear the loss of the actor it is
// visiting.
void Rocks::update(const Horde& horde) {
    _list.forEach([&](RockActor rock) {
        rock->updateRock();
        if (rock->isBomb() && !rock->bombTriggered() && isNearAny(horde, *rock))
            rock->triggerBomb();

        // A bomb never counts as at rest, so it goes by exploding or by leaving the stage, not by
        // crumbling.
        const bool atRest = rock.body->isSleeping() && !rock->isBomb();
        if (atRest && !rock->dieOnSleep())
            rock->triggerDeathCountDown();
        // Being dead is not enough: a rock whose countdown ends while it is moving stays until its
        // body sleeps.
        const bool crumbles = atRest && (rock->dieOnSleep() || rock->dead());
        if (crumbles)
            Global::triggerRockBreakSFX(rock->material());
        // The burst reads the rock, so it has to come before the removal.
        if (crumbles || rock->bombExploded() || hasLeftStage(*rock)) {
            _bursts.rock(*rock);
            remove(rock);
        }
    });
}

// A flick of 6 kicks with 30, and one of 10 is held to 40; spin and sideways impulse are then
// equal. With no flick the spin is twice the impulse: a draw of 20 to the left gives an impulse of
// -20 and a spin of -40, or -10 and -20 when halved.
void Rocks::addSpin(RockActor rock, bool half) {
    if (!rock->weapon().canSpin)
        return;
    double kick = std::clamp(rock->flickSpeed() * SPIN_PER_FLICK, -MAX_FLICK_SPIN, MAX_FLICK_SPIN);
    double spin = kick;
    if (rock->flickSpeed() == 0) {
        const int direction = drawSign();
        kick = direction * drawBetween(RANDOM_SPIN) / (half ? 2 : 1);
        spin = 2 * kick;
    }
    rock.body->applyAngularImpulse(spin);
    rock.body->applyImpulse({kick, 0});
}

void Rocks::split(const Rock& rock) {
    const SplitRow& split = rock.weapon().split;
    // For arrows the split number is not read: one flies each way, both from the same point.
    if (split.spawnType == Global::ARROWS) {
        const Point start = rock.position() + SPLIT_ARROW_OFFSET;
        _shootBothWays(start, start, split.arrowStrength);
        return;
    }
    const Point start = rock.position() + SPAWN_OFFSET;
    // A controlled split of six sends four pieces by the table and scatters the other two.
    for (int i = 0; i < split.number; ++i) {
        if (split.controlled && i < std::ssize(CONTROLLED_LAUNCHES))
            _add(split.spawnType, start + CONTROLLED_LAUNCHES[i].offset, CONTROLLED_LAUNCHES[i].impulse);
        else
            _scatter(split.spawnType, start, split.xPower, split.yPower);
    }
}

// IDs count up from 1 and are not used again. A piece takes the current flick speed, not the one
// its parent was given.
RockActor Rocks::_add(std::string_view type, Point at, Point impulse) {
    const WeaponRow& weapon = Global::weapon(type);
    physics::Body* body =
        _space.addBody({.position = at, .allowRotation = weapon.mayRotate, .kind = BodyKind::ROCK}, shapeOf(weapon));
    body->applyImpulse(impulse);
    const RockActor rock = _list.add(body, _scene.mainLayer, type, ++_rockID);
    rock->setFlickSpeed(_flickSpeed);
    return rock;
}

// Each axis falls back on its own, so a row may give a power for one and leave out the other.
void Rocks::_scatter(std::string_view type, Point at, std::optional<RealPair> xPower, std::optional<RealPair> yPower) {
    const double xImpulse = drawImpulse(xPower, SCATTER_X);
    const double yImpulse = drawImpulse(yPower, SCATTER_Y);
    _add(type, at, {xImpulse, yImpulse});
}

void Rocks::_shootBothWays(Point rightward, Point leftward, int strength) {
    _missiles.launchArrowAtAngle(rightward, 0, strength, Global::ARROWSOURCE_FRIENDLYROCK);
    _missiles.launchArrowAtAngle(leftward, HALF_TURN, strength, Global::ARROWSOURCE_FRIENDLYROCK);
}

void Rocks::_onRepeatSpawnRock(Event& event) {
    const Rock& rock = event.target<Rock>();
    const RepeatSpawnRow& row = rock.weapon().repeatSpawn;
    _scatter(row.spawnType, rock.position() + SPAWN_OFFSET, row.xPower, row.yPower);
}

// Here the arrows start 13 pixels out on either side, and their strength comes from the rock
// itself, not from its weapon row as in a split.
void Rocks::_onRepeatSpawnArrows(Event& event) {
    const Rock& rock = event.target<Rock>();
    Audio::playSFX(Audio::SFX_ARROWLAUNCH2);
    _shootBothWays(rock.position() + MUZZLE_OFFSET, rock.position() - MUZZLE_OFFSET, rock.repeatSpawnStrength());
}
