/*
 * Looks after fairies and the balloons and propellers that have come loose from goblins, each as a
 * physics body paired with a picture. A fairy's body is moved to the point that the fairy works
 * out for itself, while a loose device is given a starting speed and left to its body. Both update
 * methods also clear away what is finished: a fairy when she says so, a device when it is well off
 * the stage.
 */
#include "battle/field/Drifters.h"

#include "battle/elements/Fairy.h"
#include "battle/elements/FloatationDevice.h"
#include "battle/enemies/Enemy.h"
#include "battle/field/BodyKinds.h"
#include "battle/field/Bursts.h"
#include "battle/field/Scene.h"
#include "data/Draws.h"
#include "data/Enemies.h"
#include "data/EnemyWords.h"
#include "data/Layout.h"

namespace {

using physics::Motion;
using physics::Outline;

constexpr double FAIRY_RADIUS = 6;

// From the top left of the goblin that lost it, and in pixels a second.
constexpr Point BALLOON_OFFSET{0, -27};
constexpr RealPair BALLOON_DRIFT{-15, 15};
constexpr double BALLOON_RISE = -50;
constexpr Point PROPELLER_OFFSET{0, -25};
constexpr RealPair PROPELLER_DRIFT{-50, 50};
constexpr RealPair PROPELLER_RISE{-90, -60};

// A device may go its own width or height past any edge before it counts as gone, so it does not
// vanish while part of it still shows. One that is 20 wide is dropped at x = -20 or at 20 past the
// right edge.
bool hasLeftStage(const FloatationDevice& device) {
    const Rect size = device.bounds();
    return !Rect::between(-size.width, -size.height, Global::stageW() + size.width, Global::STAGEH + size.height)
                .strictlyContains(device.position());
}

} // namespace

Drifters::Drifters(Scene& scene, physics::Space& space, Bursts& bursts)
    : _scene(scene), _space(space), _bursts(bursts), _fairies(space), _devices(space) {}

Actor<Fairy> Drifters::addFairy() {
    physics::Body* body = _space.addBody({.motion = Motion::Locked, .allowRotation = false, .kind = BodyKind::FAIRY},
                                         {.outline = Outline::circle(FAIRY_RADIUS),
                                          .material = {.density = 1.5, .elasticity = 1},
                                          .filter = Filters::FAIRY});
    const Actor<Fairy> fairy = _fairies.add(body, _scene.rewardsLayer);
    // Or she would show in the corner of the stage until her first update.
    body->setPosition(fairy->currPoint());
    // Moving the body does not move the picture at once; this brings it along.
    body->updateGraphic();
    return fairy;
}

void Drifters::removeFairy(Actor<Fairy> fairy) {
    _fairies.remove(fairy);
}

// The fairy works out her new point first, then her body follows, and only then may she be
// removed.
void Drifters::updateFairies() {
    _fairies.forEachNewestFirst([this](Actor<Fairy> fairy) {
        fairy->updateFairy();
        fairy.body->setPosition(fairy->currPoint());
        if (fairy->readyForRemoval())
            _fairies.remove(fairy);
    });
}

// The flyer is read and not changed: its own device shape is taken off by
// Horde::removeFloatationShape. The particle type is stored on the device now, because burstDevice
// has no goblin left to ask.
void Drifters::releaseDevice(const Enemy& flyer) {
    const bool isBalloon = flyer.enemyType() == Global::ENEMYTYPE_BALLOON;
    if (!isBalloon && flyer.enemyType() != Global::ENEMYTYPE_PROPELLER)
        return;
    physics::Body* body = isBalloon ? _addBalloonBody(flyer.position()) : _addPropellerBody(flyer.position());
    _devices
        .add(body, _scene.mainLayer,
             isBalloon ? Global::FLOATATIONDEVICETYPE_BALLOON : Global::FLOATATIONDEVICETYPE_PROPELLER)
        ->setParticleType(Global::getFloatationDeviceParticleType(flyer.enemyType()));
}

// The centre and particle type are read before the device is removed.
void Drifters::burstDevice(Actor<FloatationDevice> device, int shreds) {
    const Point centre{device->centerX(), device->centerY()};
    _bursts.device(centre, shreds, device->particleType());
    _devices.remove(device);
}

void Drifters::updateDevices() {
    _devices.forEachNewestFirst([this](Actor<FloatationDevice> device) {
        device->updateFloatationDevice();
        if (hasLeftStage(*device))
            _devices.remove(device);
    });
}

// A locked body still moves at the speed it is given, so the balloon climbs steadily at 50 and
// drifts up to 15 either way. Its circle is centred 8 right of the goblin's top left and 17 above
// it, close to where the balloon hung.
physics::Body* Drifters::_addBalloonBody(Point flyer) {
    physics::Body* body = _space.addBody({.motion = Motion::Locked,
                                          .position = flyer + BALLOON_OFFSET,
                                          .allowRotation = false,
                                          .kind = BodyKind::FLOATATION_DEVICE},
                                         {.outline = Outline::circle(10, {8, 10}),
                                          .material = {.density = 0.1, .friction = 0},
                                          .filter = Filters::DEVICE});
    body->setVelocity({drawBetween(BALLOON_DRIFT), BALLOON_RISE});
    return body;
}

// Not locked, unlike the balloon: the drawn speed is just the send-off, and physics takes it from
// there.
physics::Body* Drifters::_addPropellerBody(Point flyer) {
    physics::Body* body = _space.addBody({.position = flyer + PROPELLER_OFFSET, .kind = BodyKind::FLOATATION_DEVICE},
                                         {.outline = Outline::rect(0, 0, 21, 15), .filter = Filters::DEVICE});
    const double drift = drawBetween(PROPELLER_DRIFT);
    body->setVelocity({drift, drawBetween(PROPELLER_RISE)});
    return body;
}
