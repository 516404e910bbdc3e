/*
 * Posts crossbows and archers in the castle's two towers and turns their shots into arrows. The
 * constructor gives each one a locked body and a picture, then listens on the game world for
 * firing events. Such an event has the defender as its target; its handler settles the arrow's
 * start and direction, logs the arrow and passes it to Missiles. The posts are placed from the
 * tower positions in Global, so the castle has to be measured first.
 */
#include "battle/field/Defenders.h"

#include "battle/elements/Archer.h"
#include "battle/elements/Crossbow.h"
#include "battle/field/BattleLog.h"
#include "battle/field/Blessings.h"
#include "battle/field/BodyKinds.h"
#include "battle/field/Missiles.h"
#include "battle/field/Scene.h"
#include "data/BattleSetup.h"
#include "data/Events.h"
#include "data/Layout.h"
#include "data/Maths.h"
#include "services/Audio.h"

namespace {

// How far down its tower each one stands. They take turns between the towers, starting on the right.
constexpr int CROSSBOW_DEPTHS[] = {76, 112, 148, 184};
constexpr int ARCHER_DEPTHS[] = {5, 5};
// The type of a post's one shape, by which strike() finds it again to take it away.
constexpr std::string_view POST = "Type Defender";
// A crossbow aims this much above the level at the far edge of the stage, to make up for the bolt's drop.
constexpr int CROSSBOW_LIFT = 5;

// Centres a square across its tower, with its top `depth` pixels below the castle's. In a tower 40
// wide, a square of 20 starts 10 in from the tower's left edge.
physics::Body* addPost(physics::Space& space, int kind, physics::Filter filter, int size, bool rightSide, int depth) {
    const int towerX = rightSide ? Global::castleTower2xPos() : Global::castleX();
    const double x = towerX + (Global::castleTowerWidth() - size) / 2;
    const double y = Global::castleY() + depth;
    return space.addBody({.motion = physics::Motion::Locked, .position = {x, y}, .allowRotation = false, .kind = kind},
                         {.outline = physics::Outline::rect(0, 0, size, size),
                          .material = {.density = 1.5, .elasticity = 1},
                          .filter = filter,
                          .type = POST});
}

} // namespace

Defenders::Defenders(Scene& scene, physics::Space& space, Missiles& missiles, const BattleLog& log,
                     const BattleSetup& setup)
    : _missiles(missiles), _log(log), _crossbows(space), _archers(space) {
    // A setup that asks for more than the table holds gets one for each depth: six crossbows
    // become four. Odd numbers go right, so depths 76 and 148 are in the right tower, 112 and 184
    // in the left.
    for (int number = 1; number <= std::min<int>(setup.crossbows, std::size(CROSSBOW_DEPTHS)); ++number) {
        const bool right = Global::isOddNumber(number);
        physics::Body* post = addPost(space, BodyKind::CROSSBOW, Filters::CROSSBOW, Global::CROSSBOW_SIZE, right,
                                      CROSSBOW_DEPTHS[number - 1]);
        _crossbows.add(post, scene.mainLayer, number, setup.castleType, right)->setTouchable(true);
    }
    for (int number = 1; number <= std::min<int>(setup.archers, std::size(ARCHER_DEPTHS)); ++number) {
        const bool right = Global::isOddNumber(number);
        physics::Body* post =
            addPost(space, BodyKind::ARCHER, Filters::ARCHER, Global::ARCHER_SIZE, right, ARCHER_DEPTHS[number - 1]);
        _archers.add(post, scene.mainLayer, setup.castleType, right)->setTouchable(true);
    }
    // After both loops, since it walks the lists that they fill.
    if (setup.arrowsDisabled)
        _forEach(&Defender::disable);

    scene.gameWorld.addEventListener(Global::EVENT_FIRE_CROSSBOW, this, &Defenders::_fireCrossbow);
    scene.gameWorld.addEventListener(Global::EVENT_FIRE_ARCHER, this, &Defenders::_fireArcher);
}

void Defenders::update(const Blessings& blessings) {
    for (const Actor<Crossbow> crossbow : _crossbows)
        crossbow->updateCrossbow(blessings.rechargeMultiplier(Blessing::Crossbows),
                                 blessings.isActive(Blessing::Crossbows));
    for (const Actor<Archer> archer : _archers)
        archer->updateArcher(blessings.rechargeMultiplier(Blessing::Archers), blessings.isActive(Blessing::Archers));
}

void Defenders::enableControls() {
    _forEach(&Defender::enableControls);
}

void Defenders::disableControls() {
    _forEach(&Defender::disableControls);
}

// The body keeps its place in the list and loses just the shape that arrows hit, so its picture
// can still be revived.
void Defenders::strike(Actor<Defender> defender, int strength) {
    defender->strike(strength);
    if (defender->destroyed())
        defender.body->removeShapes(POST);
}

void Defenders::reviveAllCrossbows() {
    for (const Actor<Crossbow> crossbow : _crossbows)
        crossbow->revive();
}

void Defenders::reviveAllArchers() {
    for (const Actor<Archer> archer : _archers)
        archer->revive();
}

// Null once they are all destroyed, so a caller has to check before it aims.
const Defender* Defenders::firstStanding() const {
    const auto stands = [](const Defender& defender) { return !defender.destroyed(); };
    if (const Defender* archer = _archers.find(stands).graphic)
        return archer;
    return _crossbows.find(stands).graphic;
}

void Defenders::_forEach(void (Defender::*command)()) {
    for (const Actor<Crossbow> crossbow : _crossbows)
        (*crossbow.*command)();
    for (const Actor<Archer> archer : _archers)
        (*archer.*command)();
}

void Defenders::_fireCrossbow(Event& event) {
    const Crossbow& crossbow = event.target<Crossbow>();
    // The right tower shoots to the left, so its bolt leaves from the crossbow's left side; in the
    // left tower it leaves from the right side, a full width further on.
    const Point start =
        crossbow.position() + Point{crossbow.rightSide() ? 0 : crossbow.width(), Global::CROSSBOW_SIZE / 2};
    const double farEdge = crossbow.rightSide() ? 0 : Global::stageW();
    Audio::playSFX(Audio::SFX_ARROWCROSSBOW);
    _log.use(Global::ARROW);
    // Missiles scales the aim to a fixed impulse, so the far edge sets the bolt's angle and not
    // its speed. From x = 500 in the right tower it heads 500 left for 5 up.
    _missiles.launchArrowAtPoint(start, {farEdge, start.y - CROSSBOW_LIFT}, crossbow.arrowStrength(),
                                 Global::ARROWSOURCE_FRIENDLYCROSSBOW);
}

void Defenders::_fireArcher(Event& event) {
    const FireArcherData& shot = event.data<FireArcherData>();
    Audio::playSFX(Audio::SFX_ARROWLAUNCH2);
    _log.use(Global::ARROW);
    _missiles.launchArrowAtAngle(shot.firePoint, shot.fireAngle, event.target<Archer>().arrowStrength(),
                                 Global::ARROWSOURCE_FRIENDLYARCHER);
}
