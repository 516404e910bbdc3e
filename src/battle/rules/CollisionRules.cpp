/*
 * Ties pairs of body kinds to the rules that run when they begin to touch. The constructor
 * registers every handler with the physics space, and from then on the space drives this class.
 * The order of the kinds in a registration fixes which body comes first, and so must match the
 * rule's parameters. The handlers hold a pointer to this object and references to the field and
 * the area effects, so all of these must live as long as the space can call them.
 */
#include "battle/rules/CollisionRules.h"

#include "battle/elements/Arrow.h"
#include "battle/elements/Defender.h"
#include "battle/elements/ElectricBall.h"
#include "battle/elements/Fairy.h"
#include "battle/elements/Flag.h"
#include "battle/elements/FloatationDevice.h"
#include "battle/field/Battlefield.h"
#include "battle/field/BodyKinds.h"
#include "battle/rules/AreaEffects.h"
#include "battle/rules/ArrowStrike.h"
#include "battle/rules/Blows.h"
#include "battle/rules/RockStrike.h"
#include "data/BattleWords.h"
#include "data/EnemyWords.h"
#include "engine/core/Numbers.h"
#include "engine/core/Trace.h"
#include "services/Audio.h"
#include "services/RockSounds.h"

namespace {

// A goblin whom the floor pushes back this hard splats: a fall of a little over 100 pixels.
constexpr double MAX_IMPACT_FORCE = -140;
constexpr double IMPULSE_PER_SHAKE = 100;
constexpr int LEAST_SHAKE = 4;
constexpr int SPLINTER_Y = Global::FLOOR_Y - 5;
constexpr int SHREDS_OF_A_HIT = 5;
constexpr int SHREDS_OF_A_CRASH = 30;
constexpr int ELECTRIC_BALL_STRENGTH = 2;

bool isBalloon(const FloatationDevice& device) {
    return device.floatationDeviceType() == Global::FLOATATIONDEVICETYPE_BALLOON;
}

std::string_view freeDeviceWord(const FloatationDevice& device) {
    return isBalloon(device) ? Global::FREE_BALLOON : Global::FREE_PROPELLER;
}

// Another blow in the same step may have taken away the balloon that this one touched.
bool struckShapeRemains(const physics::Collision& hit) {
    // The collision remembers the shape as it was when touched, while the body shows what it has
    // now. The test is by type, so a hit on the goblin's body still counts after its balloon has
    // gone.
    return hit.second.hasShape(hit.secondShape.type);
}

// Gives a landed flyer the matching walking type. Goblins of other types stay as they are.
void goOnFoot(Enemy& enemy) {
    const std::string& type = enemy.enemyType();
    if (type == Global::ENEMYTYPE_BALLOON)
        enemy.changeToNormal();
    else if (type == Global::ENEMYTYPE_PARATROOPER || type == Global::ENEMYTYPE_PROPELLER)
        enemy.changeToHelmet();
    else if (type == Global::ENEMYTYPE_PARATROOPERARCHER)
        enemy.changeToArcher();
}

} // namespace

// First and Second are deduced from the rule, not from the kinds, so the two must agree: the
// actors are taken from the bodies on the strength of these types.
template <class First, class Second>
void CollisionRules::_when(int firstKind, int secondKind, void (CollisionRules::*rule)(Actor<First>, Actor<Second>)) {
    _field.space.onCollisionBegin(firstKind, secondKind, [this, rule](const physics::Collision& collision) {
        (this->*rule)(Actor<First>::on(collision.first), Actor<Second>::on(collision.second));
    });
}

template <class T>
void CollisionRules::_whenLanding(int kind, void (CollisionRules::*rule)(Actor<T>, double)) {
    _field.space.onCollisionBegin(kind, BodyKind::FLOOR, [this, rule](const physics::Collision& collision) {
        (this->*rule)(Actor<T>::on(collision.first), collision.impulse.y);
    });
}

CollisionRules::CollisionRules(Battlefield& field, AreaEffects& area) : _field(field), _area(area) {
    using namespace BodyKind;
    // Written out instead of using _when, because the strike also needs the shape that was
    // touched, which only the collision holds.
    field.space.onCollisionBegin(ROCK, ENEMY, [this](const physics::Collision& hit) {
        // A bomb that has gone off is cleared away only in the next frame.
        if (const RockActor rock = RockActor::on(hit.first); !rock->bombExploded() && struckShapeRemains(hit))
            RockStrike(_field, _area, rock, EnemyActor::on(hit.second), hit.secondShape.type).resolve();
    });
    field.space.onCollisionBegin(FRIENDLY_ARROW, ENEMY, [this](const physics::Collision& hit) {
        if (struckShapeRemains(hit))
            ArrowStrike(_field, Actor<Arrow>::on(hit.first), EnemyActor::on(hit.second), hit.secondShape.type)
                .resolve();
    });

    _whenLanding(ROCK, &CollisionRules::_rockOnFloor);
    _whenLanding(ENEMY, &CollisionRules::_enemyOnFloor);
    _whenLanding(ENEMY_ARROW, &CollisionRules::_arrowOnFloor);
    _whenLanding(FRIENDLY_ARROW, &CollisionRules::_arrowOnFloor);
    _whenLanding(FLOATATION_DEVICE, &CollisionRules::_deviceOnFloor);

    // Arrows of the two sides have separate kinds. An enemy arrow gets no rule here for loose
    // devices or fairies, and a friendly one none for flags or defenders.
    _when(ROCK, FLOATATION_DEVICE, &CollisionRules::_rockOnDevice);
    _when(FRIENDLY_ARROW, FLOATATION_DEVICE, &CollisionRules::_arrowOnDevice);
    _when(ROCK, FAIRY, &CollisionRules::_rockOnFairy);
    _when(FRIENDLY_ARROW, FAIRY, &CollisionRules::_arrowOnFairy);
    _when(ENEMY_ARROW, FLAG, &CollisionRules::_arrowOnFlag);
    // Crossbows and archers are both handled as a Defender, so one rule serves the two kinds.
    _when(ENEMY_ARROW, CROSSBOW, &CollisionRules::_arrowOnDefender);
    _when(ENEMY_ARROW, ARCHER, &CollisionRules::_arrowOnDefender);
    _when(ELECTRIC_BALL, FLAG, &CollisionRules::_electricBallOnFlag);
}

// The cases are tried in order: a rock that splits is finished first, then a bomb is left alone,
// and only the rest can shake the ground, break or bounce.
void CollisionRules::_rockOnFloor(RockActor rock, double impulse) {
    const WeaponRow& weapon = rock->weapon();
    if (!weapon.split.spawnType.empty()) {
        // The pieces are made while the rock is still on the field, before it is broken and
        // removed. One that splits into arrows breaks without a sound.
        _field.rocks.split(*rock);
        _breakOnFloor(rock, weapon.split.spawnType != Global::ARROWS);
        return;
    }
    // A bomb stays on the floor until it goes off, which AreaEffects hears of through
    // EVENT_BOMB_EXPLODE.
    if (weapon.bomb)
        return;

    // An impulse of -600 gives a shake of 6. One of -300 gives 3, which is below the least shake
    // of 4, so the ground stays still.
    if (const int shake = toInt(std::abs(impulse) / IMPULSE_PER_SHAKE); shake >= LEAST_SHAKE)
        _field.scene.groundShake(shake);
    if (weapon.magic && !weapon.explodeOnImpact)
        rock->triggerSparkle("purple");

    if (weapon.explodeOnImpact) {
        // Such a rock breaks at its first landing, whatever its bounce limit.
        _breakOnFloor(rock);
        _area.releaseCloud(*rock);
    } else if (rock->floorBounces() >= rock->maxFloorBounce()) {
        // With a limit of 2 and a count that starts at 0, the first two landings bounce and the
        // third breaks the rock. A limit of 0 breaks it at once.
        _breakOnFloor(rock);
    } else {
        if (rock.body->fallsStraight())
            Rocks::addSpin(rock);
        rock->setFloorBounces(rock->floorBounces() + 1);
        rock->triggerRepeatSpawn();
        Audio::playSFX(Audio::SFX_ROCKBOUNCE);
    }
}

void CollisionRules::_breakOnFloor(RockActor rock, bool withSound) {
    _field.bursts.rockOnFloor(*rock);
    _field.rocks.remove(rock);
    if (withSound)
        Global::triggerRockBreakSFX(rock->material());
}

void CollisionRules::_enemyOnFloor(EnemyActor enemy, double impulse) {
    // Flight ends and the height is corrected before the cases below, so a stun, a burning run or
    // a corpse's landing starts from floor level.
    enemy->setIsFlying(false);
    enemy->setYToFloor();

    // The push is negative, so a harder landing is a smaller number: -200 and -140 splat, -100
    // does not. A boss never splats and goes on to the gentler cases.
    if (impulse <= MAX_IMPACT_FORCE && !enemy->isBoss()) {
        // A goblin that was dead before it landed still splats, but is not logged as another kill.
        // The floor's kills add no score or coins here.
        if (!enemy->isDead())
            _field.log.add({Log::KILL, enemy->enemyType(), Global::FLOOR});
        _field.bursts.blood(*enemy);
        _field.horde.remove(enemy);
        Audio::playSFX(Audio::SFX_SPLAT);
    } else if (!enemy->isDead()) {
        Horde::lock(enemy);
        // The type changes before the stun, so the goblin comes out of it as a walker.
        goOnFoot(*enemy);
        enemy->stun();
    } else if (enemy->onFire()) {
        Horde::lock(enemy);
        // Physics has to let go before the burning goblin can run about by itself.
        enemy->setIsPhysicsControlled(false);
        enemy->runAroundOnFire();
    } else if (!enemy->burnComplete()) {
        // Ashes are left as they lie; only an unburnt corpse gets here.
        enemy->showCorpseLanding();
    }
}

void CollisionRules::_arrowOnFloor(Actor<Arrow> arrow, double) {
    _field.missiles.removeArrow(arrow);
    Audio::playSFX(Audio::SFX_ARROW_HITROCK);
    // The splinters use a fixed height, 5 pixels above the floor line, so it does not matter how
    // deep the arrow was when the touch was reported.
    _field.bursts.splinters({arrow->x(), SPLINTER_Y});
}

void CollisionRules::_deviceOnFloor(Actor<FloatationDevice> device, double) {
    if (!isBalloon(*device))
        Audio::playSFX(Audio::SFX_PROPELLERBREAK);
    // A device that crashes bursts into 30 shreds, against 5 when a rock or an arrow breaks it in
    // the air.
    _field.drifters.burstDevice(device, SHREDS_OF_A_CRASH);
}

// The rock is not removed, here or when it meets a fairy, so it falls on and can strike again. An
// arrow is used up by either.
void CollisionRules::_rockOnDevice(RockActor rock, Actor<FloatationDevice> device) {
    Audio::playSFX(isBalloon(*device) ? Audio::SFX_BALLOONPOP : Audio::SFX_PROPELLERBREAK);
    _field.log.byRock(Log::HIT, freeDeviceWord(*device), *rock);
    _field.drifters.burstDevice(device, SHREDS_OF_A_HIT);
}

void CollisionRules::_arrowOnDevice(Actor<Arrow> arrow, Actor<FloatationDevice> device) {
    Audio::playSFX(isBalloon(*device) ? Audio::SFX_BALLOONPOP : Audio::SFX_PROPELLERHIT);
    _field.log.add({Log::HIT, freeDeviceWord(*device), Global::ARROW});
    _field.drifters.burstDevice(device, SHREDS_OF_A_HIT);
    _field.bursts.splinters(arrow->position());
    _field.missiles.removeArrow(arrow);
}

void CollisionRules::_rockOnFairy(RockActor rock, Actor<Fairy> fairy) {
    _field.bursts.fairyDustFromRock(fairy->position());
    _field.log.byRock(Log::HIT, Global::BONUS_FAIRY, *rock);
    Blows::catchFairy(_field, fairy);
}

void CollisionRules::_arrowOnFairy(Actor<Arrow> arrow, Actor<Fairy> fairy) {
    _field.bursts.highSplinters(arrow->position());
    _field.bursts.fairyDustFromArrow(fairy->position());
    _field.log.byArrow(Log::HIT, Global::BONUS_FAIRY);
    _field.missiles.removeArrow(arrow);
    Blows::catchFairy(_field, fairy);
}

void CollisionRules::_arrowOnFlag(Actor<Arrow> arrow, Actor<Flag> flag) {
    // The arrow is spent whether or not the flag can be harmed.
    _field.missiles.removeArrow(arrow);
    Audio::playSFX(Audio::SFX_ARROWHITFLAG);
    _field.bursts.splinters(arrow->position());
    if (_field.blessings.isActive(Blessing::Flags)) {
        trace("Flags protected by blessing - cannot be struck with arrows");
    } else if (!flag->readyForRemoval()) {
        // A flag that is already due for removal is not struck again, so its breaking is shown
        // once, by the arrow that finishes it.
        flag->strikeFlag(arrow->strength());
        if (flag->readyForRemoval())
            _field.flags.showBreaking(*flag);
    }
}

void CollisionRules::_arrowOnDefender(Actor<Arrow> arrow, Actor<Defender> defender) {
    _field.bursts.highSplinters(arrow->position());
    _field.missiles.removeArrow(arrow);
    Defenders::strike(defender, arrow->strength());
}

void CollisionRules::_electricBallOnFlag(Actor<ElectricBall> ball, Actor<Flag> flag) {
    _field.missiles.burstElectricBall(ball);
    flag->strikeFlag(ELECTRIC_BALL_STRENGTH);
    Audio::playSFX(Audio::SFX_ELECTRICBALLHITFLAG);
}
