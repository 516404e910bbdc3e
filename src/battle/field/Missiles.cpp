/*
 * Launches arrows and electric balls and removes those that have come to rest or left the stage.
 * An arrow gets one push and then belongs to physics; its position is stored before each physics
 * step, and it is turned after the step. An electric ball steers its own locked body until its
 * fly-up event sets the body free.
 */
#include "battle/field/Missiles.h"

#include "battle/elements/Arrow.h"
#include "battle/elements/ElectricBall.h"
#include "battle/field/BodyKinds.h"
#include "battle/field/Bursts.h"
#include "battle/field/Scene.h"
#include "data/BattleWords.h"
#include "data/EventNames.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "services/Audio.h"

namespace {

constexpr double ARROW_RADIUS = 3;
constexpr physics::Material ARROW_MATERIAL{.density = 0.4, .elasticity = 1};
// The same for each arrow: its strength has no part in its speed.
constexpr double ARROW_IMPULSE = 30;
constexpr Point FLY_UP_IMPULSE{0, -100};
// How far past the edges of the stage a missile is lost.
constexpr int MARGIN = 20;

// At rest, or 20 pixels outside the stage. This holds for the top edge too, so a missile that arcs
// too high is lost and does not come down again.
bool isSpent(const DisplayObject& missile, const physics::Body& body) {
    return body.isSleeping() || missile.x() <= -MARGIN || missile.x() >= Global::stageW() + MARGIN ||
           missile.y() < -MARGIN || missile.y() >= Global::STAGEH + MARGIN;
}

} // namespace

Missiles::Missiles(Scene& scene, physics::Space& space, Bursts& bursts)
    : _scene(scene), _space(space), _bursts(bursts), _arrows(space), _electricBalls(space) {
    scene.gameWorld.addEventListener(Global::EVENT_ELECTRICBALL_FLYUP, this, &Missiles::_onElectricBallFlyUp);
}

// Any source but the enemy's makes the arrow friendly, which decides its body kind and its filter.
Actor<Arrow> Missiles::launchArrowAtPoint(Point start, Point aim, int strength, std::string_view source) {
    const bool friendly = source != Global::ARROWSOURCE_ENEMY;
    physics::Body* body = _space.addBody({.position = start,
                                          .allowRotation = false,
                                          .bullet = true,
                                          .kind = friendly ? BodyKind::FRIENDLY_ARROW : BodyKind::ENEMY_ARROW},
                                         {.outline = physics::Outline::circle(ARROW_RADIUS),
                                          .material = ARROW_MATERIAL,
                                          .filter = friendly ? Filters::FRIENDLY_ARROW : Filters::ENEMY_ARROW});
    // Only the direction of the aim counts. An aim 40 right and 30 up is 50 long and becomes an
    // impulse of (24, -18). The aim has to differ from the start, or there is no direction to
    // scale.
    body->applyImpulse((aim - start).withLength(ARROW_IMPULSE));
    const Actor<Arrow> arrow = _arrows.add(body, _scene.mainLayer, friendly, strength, source);
    // Stored at once, so that an arrow launched after updateArrows has a position on record before
    // the step.
    arrow->storeCurrPos();
    return arrow;
}

// A point one short step along the angle is enough, since the distance is scaled away.
Actor<Arrow> Missiles::launchArrowAtAngle(Point start, double angle, int strength, std::string_view source) {
    return launchArrowAtPoint(start, start + Point::towards(angle), strength, source);
}

void Missiles::removeArrow(Actor<Arrow> arrow) {
    _arrows.remove(arrow);
}

void Missiles::updateArrows() {
    _arrows.forEachNewestFirst([this](Actor<Arrow> arrow) {
        arrow->storeCurrPos();
        if (isSpent(*arrow, *arrow.body))
            _arrows.remove(arrow);
    });
}

void Missiles::rotateArrows() {
    for (const Actor<Arrow> arrow : _arrows)
        arrow->rotateArrow();
}

Actor<ElectricBall> Missiles::addElectricBall(Point start, Point target) {
    physics::Body* body = _space.addBody(
        {.motion = physics::Motion::Locked,
         .position = start,
         .allowRotation = false,
         .bullet = true,
         .kind = BodyKind::ELECTRIC_BALL},
        {.outline = physics::Outline::circle(Global::ELECTRICBALL_SIZE), .filter = Filters::ELECTRIC_BALL});
    Audio::playSFX(Audio::SFX_ELECTRICARC1);
    return _electricBalls.add(body, _scene.mainLayer, start.x, start.y, target.x, toInt(target.y));
}

void Missiles::burstElectricBall(Actor<ElectricBall> ball) {
    _bursts.sparks(ball->position());
    _electricBalls.remove(ball);
}

// Without the sparks that burstElectricBall gives.
void Missiles::removeAllElectricBalls() {
    _electricBalls.forEach([this](Actor<ElectricBall> ball) { _electricBalls.remove(ball); });
}

void Missiles::updateElectricBalls() {
    _electricBalls.forEachNewestFirst([this](Actor<ElectricBall> ball) {
        ball->updateElectricBall();
        _bursts.sparkTrail(ball->position());
        // Once physics has the ball, putting the body back on its old course would undo the push.
        if (!ball->isPhysicsControlled())
            ball.body->setPosition(ball->currPoint());
        if (isSpent(*ball, *ball.body))
            _electricBalls.remove(ball);
    });
}

void Missiles::_onElectricBallFlyUp(Event& event) {
    physics::Body& body = *_electricBalls.actorOf(event.target<ElectricBall>()).body;
    // The body was made locked, so it is set free before it is pushed. Up is negative.
    body.setAllowMovement(true);
    body.applyImpulse(FLY_UP_IMPULSE);
    Audio::playSFX(Audio::SFX_ELECTRICBALLWHOOSH);
}
