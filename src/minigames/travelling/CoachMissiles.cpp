/*
 * Gives each shot a physics body and a picture that follows it, launches the body with one impulse
 * and plays a sound. From then on the physics space moves it, and the update turns arrows along
 * their path and clears away what is finished. Hits are handled by the owner, which calls the same
 * removal from outside.
 */
#include "minigames/travelling/CoachMissiles.h"

#include "data/Draws.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "data/Values.h"
#include "engine/display/Image.h"
#include "minigames/travelling/CoachArrow.h"
#include "minigames/travelling/Journey.h"
#include "services/Audio.h"
#include "widgets/Builders.h"

namespace {

constexpr int ROCK_RADIUS = 7;
constexpr physics::Material ROCK_MATERIAL{.density = 1.5, .elasticity = 1.5, .rollingFriction = 20};
constexpr IntPair ROCK_X_IMPULSE{-200, -180};
constexpr IntPair ROCK_Y_IMPULSE{-5, 10};
constexpr IntPair ROCK_SPIN{-25, -10};

constexpr int ARROW_RADIUS = 3;
constexpr physics::Material ARROW_MATERIAL{.density = 0.4, .elasticity = 1};
constexpr double ARROW_IMPULSE = 30;
// How far beyond the stage an arrow is given up.
constexpr double ARROW_MARGIN = 20;

// From the coach's top left corner.
constexpr Point ROCK_START{-10, 45};
constexpr Point ARROW_START{110, 55};

bool hasLeftStage(Point at, double margin) {
    return !Rect::between(-margin, -margin, Global::stageW() + margin, Global::STAGEH + margin).contains(at);
}

} // namespace

// The horizontal impulse is negative throughout its range, so the rock flies backwards, away from
// the horses. Its strength, lift and spin are drawn afresh for each rock.
void CoachMissiles::dropRockBehind() {
    physics::Body* body = _space.addBody(
        {.position = Journey::onCoach(ROCK_START), .bullet = true, .kind = Journey::ROCK},
        {.outline = physics::Outline::circle(ROCK_RADIUS), .material = ROCK_MATERIAL, .filter = Journey::ROCK_FILTER});
    const double xImpulse = drawBetween(ROCK_X_IMPULSE);
    const double yImpulse = drawBetween(ROCK_Y_IMPULSE);
    body->applyImpulse({xImpulse, yImpulse});
    body->setAngularVelocity(drawBetween(ROCK_SPIN));

    Image* rock = addCentred(*this, "minigames/travelling-rock");
    rock->setSmoothing(true);
    body->setGraphic(rock);
    _bodies.emplace_back(body);
    Audio::playSFX(Audio::SFX_DEALCARD);
}

void CoachMissiles::fireArrowInFront() {
    launchArrow(Journey::onCoach(ARROW_START), 0);
}

// The body may not rotate, so the streak's angle comes from the arrow's own record of where it has
// been.
void CoachMissiles::launchArrow(Point start, double radians) {
    physics::Body* body =
        _space.addBody({.position = start, .allowRotation = false, .bullet = true, .kind = Journey::ARROW},
                       {.outline = physics::Outline::circle(ARROW_RADIUS),
                        .material = ARROW_MATERIAL,
                        .filter = Journey::ARROW_FILTER});
    const Point direction = Point::towards(radians);
    body->applyImpulse(direction * ARROW_IMPULSE);

    auto* arrow = add<CoachArrow>();
    body->setGraphic(arrow);
    // One step back along the flight, so that there is a direction to read before the first move.
    // At angle 0 this point lies directly to the left of the start.
    arrow->setOriginPoint(start - direction);
    arrow->rotateArrow();
    _bodies.emplace_back(body);
    Audio::playSFX(Audio::SFX_ARROWLAUNCH2);
}

void CoachMissiles::update() {
    // Removal leaves the list alone, which lets the loop below remove while it runs. The emptied
    // handles must go before the bodies are used again.
    std::erase(_bodies, nullptr);
    for (physics::Body* body : _bodies) {
        auto* arrow = dynamic_cast<CoachArrow*>(body->graphic());
        if (arrow) {
            // The angle is taken from the previous point, so it must be read before the current
            // one overwrites it.
            arrow->rotateArrow();
            arrow->storeCurrPos();
        }
        if (body->isSleeping() || hasLeftStage(body->position(), arrow ? ARROW_MARGIN : body->graphic()->width()))
            remove(*body);
    }
}

// The picture goes first, because it is reached through the body.
void CoachMissiles::remove(physics::Body& missile) {
    removeChild(missile.graphic());
    _space.removeBody(&missile);
}
