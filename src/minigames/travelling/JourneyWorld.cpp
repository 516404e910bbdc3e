/*
 * Builds the scene in layers, runs the physics and settles what happens when things meet. Missile
 * hits arrive as callbacks from the physics space, while an attacker who gets through arrives as
 * an event from the ambush. Two handles carry the state: without the defences the chase is over,
 * and without the coach's picture the coach is wrecked. A safe arrival clears only the first, a
 * wreck clears both.
 */
#include "minigames/travelling/JourneyWorld.h"

#include "data/EventNames.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "minigames/travelling/Ambush.h"
#include "minigames/travelling/CoachDefences.h"
#include "minigames/travelling/CoachMissiles.h"
#include "minigames/travelling/Horse.h"
#include "minigames/travelling/Journey.h"
#include "minigames/travelling/StageCoach.h"
#include "minigames/travelling/TravellingBackground.h"
#include "minigames/travelling/TravellingEnemy.h"
#include "minigames/travelling/Wreckage.h"
#include "services/Audio.h"
#include "widgets/RepeatingBackground.h"

JourneyWorld::JourneyWorld(const Journey::Route& route, Scheduler& tweens)
    : _route(route), _tweens(tweens), _space({0, Global::PHYSICS_GRAVITY}) {}

// Layers are drawn in the order in which they are added, so the coach stands between the far horse
// and the near one.
void JourneyWorld::_init() {
    _addBodies();
    add<RepeatingBackground>("bg-sunset");
    _travellingBackground = add<TravellingBackground>();

    _horses.front() = add<Horse>(Horse::Side::Far);
    _stagecoachGFX = add<StageCoach>(_route.lamps);
    _stagecoachGFX->setPosition(Journey::onCoach());
    _horses.back() = add<Horse>(Horse::Side::Near);

    // The defences need a reference to the missiles, but the missiles must be drawn above them. So
    // the layer is made first and added later; handing over its ownership does not move the
    // object, and the reference holds.
    auto missiles = std::make_unique<CoachMissiles>(_space);
    _defences = add<CoachDefences>(_route, *missiles);
    _ambush = add<Ambush>(_route, _space, _tweens);
    _missiles = addChild(std::move(missiles));
    _wreckage = add<Wreckage>(_space, _tweens);
    // These pass in front of the weapons, and must not take a touch that was meant for one.
    for (Sprite* layer : std::initializer_list<Sprite*>{_ambush, _missiles, _wreckage})
        layer->setTouchable(false);

    _listenForHits();
    _ambush->addEventListener(Global::EVENT_MINIGAME_TRAVELLING_ENEMY_SUCCESSFUL, this,
                              &JourneyWorld::_enemySuccessful);
    addEventListener(Global::EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED, this, &JourneyWorld::_coachDestroyed);
}

// The road reaches 200 beyond both sides, hence a width of the stage plus 400. The coach's body is
// kept so that it can be taken out when the coach breaks.
void JourneyWorld::_addBodies() {
    _space.addBody(
        {.motion = physics::Motion::Static, .position = {0, Journey::FLOOR_Y}, .kind = Journey::FLOOR},
        {.outline = physics::Outline::rect(-Journey::FLOOR_OVERHANG, 0, Global::stageW() + 2 * Journey::FLOOR_OVERHANG,
                                           Global::FLOOR_HEIGHT),
         .filter = Journey::FLOOR_FILTER});
    _stagecoach = _space.addBody({.motion = physics::Motion::Locked, .position = Journey::onCoach()},
                                 {.outline = physics::Outline::rect(0, 0, Journey::COACH_WIDTH, Journey::COACH_HEIGHT),
                                  .filter = Journey::COACH_FILTER});
}

// Each callback gets its bodies in the order of the kinds named, so `first` is the missile. The
// effects read its position before it is removed.
void JourneyWorld::_listenForHits() {
    _space.onCollisionBegin(Journey::ROCK, Journey::ATTACKER, [this](const physics::Collision& hit) {
        _wreckage->shatterRock(hit.first.position());
        _hit(hit.first, hit.second, Audio::SFX_ROCKSTONEHITGOBLIN);
    });
    _space.onCollisionBegin(Journey::ARROW, Journey::ATTACKER, [this](const physics::Collision& hit) {
        _wreckage->splinterArrow(hit.first.position());
        _hit(hit.first, hit.second, Audio::SFX_ARROWHITENEMY);
    });
    _space.onCollisionBegin(Journey::ARROW, Journey::FLOOR, [this](const physics::Collision& hit) {
        _wreckage->splinterArrow(hit.first.position());
        _missiles->remove(hit.first);
        Audio::playSFX(Audio::SFX_ARROW_HITROCK);
    });
}

// The missiles are checked before the physics step, and the pictures are moved to their bodies
// after it.
void JourneyWorld::update() {
    _missiles->update();
    _ambush->update();
    for (Horse* horse : _horses)
        horse->update();
    _wreckage->update();

    _space.step(Global::TIMEDELTA);
    _space.updateGraphics();

    _travellingBackground->updateBackground();
    // This check also guards the coach's picture, which is read just below: the coach is never
    // removed without ending the chase.
    if (!_chaseIsOver()) {
        _defences->update(_stagecoachGFX->stageCoachY());
        _ambush->countDownToNextAttacker();
    }
    if (_stagecoachGFX)
        _stagecoachGFX->main();
}

void JourneyWorld::boostSpeed() {
    _travellingBackground->boostSpeed();
}

// May be called after the chase has ended, when there are no weapons left to switch.
void JourneyWorld::enableControls() {
    if (_defences)
        _defences->enableControls();
}

void JourneyWorld::disableControls() {
    if (_defences)
        _defences->disableControls();
}

// Removing the defences empties their handle, and that is what marks the chase as over.
void JourneyWorld::endChase() {
    _ambush->retreat();
    removeChild(_defences);
}

// The coach's picture goes only when its last lamp does, so without it the count is the route's
// full number.
int JourneyWorld::lampsBlown() const {
    return _stagecoachGFX ? _stagecoachGFX->lampsBlown() : _route.lamps;
}

// The blood needs the attacker's position, so it is spilt before the attacker is removed. The cast
// relies on the picture of each attacker body being a TravellingEnemy.
void JourneyWorld::_hit(physics::Body& missile, physics::Body& attacker, std::string_view sound) {
    _wreckage->spillBlood(attacker.position());
    _missiles->remove(missile);
    _ambush->remove(static_cast<TravellingEnemy&>(*attacker.graphic()));
    Audio::playSFX(sound);
}

void JourneyWorld::_enemySuccessful(Event& event) {
    event.stopPropagation();
    // An attacker who gets through after the end costs no lamp.
    if (_chaseIsOver())
        return;
    _ambush->remove(event.target<TravellingEnemy>());
    // The last lamp takes the coach with it, but the coach can be read until the frame ends.
    StageCoach& coach = *_stagecoachGFX;
    // With one lamp left, this call runs the whole wreck before it returns and empties the handle.
    // The reference taken above is still good for reading where the lamp was.
    coach.damageCoach();
    _wreckage->burstLamp({coach.lastLampBlownX(), coach.lastLampBlownY()});
    Audio::playSFX(Audio::SFX_LAMPBUST);
}

// The event is not stopped here, because the mini-game listens for it too and ends the game on it.
void JourneyWorld::_coachDestroyed() {
    Audio::playSFX(Audio::SFX_STAGECOACHBREAK);
    for (Horse* horse : _horses)
        horse->bolt();
    _wreckage->breakCoach();
    removeChild(_stagecoachGFX);
    _space.removeBody(_stagecoach);
    endChase();
}
