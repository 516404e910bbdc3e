/*
 * Sends goblins after the coach at random intervals and keeps each one's sprite and physics body
 * together. The enemy moves itself in its own frame call, and its body is then set to the same
 * point. Removing an enemy takes away both but leaves its entry in the list with an empty handle,
 * which the next update sweeps out. A removed rider leaves a boar behind, which runs on to the
 * right until it is off the stage.
 */
#include "minigames/travelling/Ambush.h"

#include "data/Draws.h"
#include "data/Layout.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/display/Clip.h"
#include "engine/tween/Scheduler.h"
#include "minigames/travelling/Journey.h"
#include "minigames/travelling/TravellingEnemy.h"

namespace {

// Counted in frames, so this is five seconds as long as the countdown is called once a frame.
constexpr int FIRST_ATTACKER_AFTER = 5 * Global::STAGE_FPS;

// In hundredths of a pixel a frame.
constexpr IntPair BOAR_SPEED{300, 400};
constexpr int BOAR_FRAMES = 12;
constexpr int BOAR_FPS = 30;
constexpr Point BOAR_OFFSET{-6, 0};
constexpr int BOAR_GONE_BEYOND_STAGE = 40;

} // namespace

// The boars' speed is drawn once, between 3 and 4 pixels a frame, and shared by all riderless
// boars of this journey.
Ambush::Ambush(const Journey::Route& route, physics::Space& space, Scheduler& tweens)
    : _route(route), _space(space), _tweens(tweens), _enemyTimer(FIRST_ATTACKER_AFTER),
      _emptyRiderSpeed(drawHundredths(BOAR_SPEED)) {}

void Ambush::update() {
    // Those who were removed leave the list only here, so an arrival cannot disturb the walk.
    std::erase_if(_attackers, [](const Attacker& attacker) { return !attacker.enemy; });
    for (auto attacker = _attackers.rbegin(); attacker != _attackers.rend(); ++attacker) {
        attacker->enemy->main();
        // The enemy may have arrived during its own call and been removed. Its body has then left
        // the space as well, and must not be touched.
        if (attacker->enemy)
            attacker->body->setPosition(attacker->enemy->currPoint());
    }

    std::erase(_emptyRiderList, nullptr);
    for (DisplayObject* boar : _emptyRiderList) {
        boar->setX(boar->x() + _emptyRiderSpeed);
        // Only the child is removed here. Its emptied handle stays in the list until the next
        // frame, so the loop over that list is not disturbed.
        if (boar->x() > Global::stageW() + BOAR_GONE_BEYOND_STAGE)
            removeChild(boar);
    }
}

void Ambush::countDownToNextAttacker() {
    // A gap of 60 brings the next goblin on the 60th call from here.
    if (--_enemyTimer > 0)
        return;
    _enemyTimer = Global::randomNumber(_route.shortestGap, _route.longestGap);
    _addEnemy(_drawType());
}

void Ambush::retreat() {
    // Enemies removed since the last update still have an entry, but an empty handle.
    for (const Attacker& attacker : _attackers)
        if (attacker.enemy)
            attacker.enemy->returnToOrigin();
}

// The order matters: the rider's position is read and its body found while the enemy is still a
// child, and the enemy itself goes last. Callers should not use it afterwards.
void Ambush::remove(TravellingEnemy& enemy) {
    if (enemy.enemyType() == Global::TRAVELLINGENEMYTYPE_RIDER)
        _addEmptyRider(enemy.position());
    for (const Attacker& attacker : _attackers)
        if (attacker.enemy == &enemy)
            _space.removeBody(attacker.body);
    removeChild(&enemy);
}

std::string_view Ambush::_drawType() const {
    // Runners come on every route, so there is always a type to draw.
    std::vector<std::string_view> types{Global::TRAVELLINGENEMYTYPE_RUNNER};
    if (_route.riders)
        types.push_back(Global::TRAVELLINGENEMYTYPE_RIDER);
    if (_route.gliders)
        types.push_back(Global::TRAVELLINGENEMYTYPE_GLIDER);
    return drawFrom(types);
}

void Ambush::_addEnemy(std::string_view type) {
    auto* enemy = add<TravellingEnemy>(type);
    const Rect box = enemy->box();
    // The body is only moved by hand from the enemy's current point, in the update, and does not
    // turn.
    physics::Body* body = _space.addBody(
        {.motion = physics::Motion::Locked,
         .position = enemy->currPoint(),
         .allowRotation = false,
         .kind = Journey::ATTACKER},
        {.outline = physics::Outline::rect(0, 0, box.width, box.height), .filter = Journey::ATTACKER_FILTER});
    body->setGraphic(enemy);
    _attackers.push_back({enemy, body});
}

void Ambush::_addEmptyRider(Point rider) {
    auto* boar = add<Clip>("characters/goblin-emptyrider-run", 1, BOAR_FRAMES, BOAR_FPS);
    boar->setPosition(rider + BOAR_OFFSET);
    boar->setSmoothing(true);
    _tweens.add(boar);
    _emptyRiderList.emplace_back(boar);
}
