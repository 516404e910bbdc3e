/*
 * Carries out what goblins ask for through events on the game world, all of them registered in the
 * constructor. An archer's shot takes two events: the first stores an aimed point in the archer
 * and the second shoots at it. A necromancer's spell takes three steps: a check picks a corpse and
 * stores its ID, a second event sends the spell flying, and its arrival raises the corpse. Since
 * the corpse can vanish between steps, it is looked up by ID each time.
 */
#include "battle/rules/EnemyDeeds.h"

#include "battle/elements/Defender.h"
#include "battle/elements/Flag.h"
#include "battle/field/Battlefield.h"
#include "battle/rules/Blows.h"
#include "battle/rules/Outcome.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/Events.h"
#include "data/Layout.h"
#include "engine/core/Trace.h"
#include "engine/tween/Scheduler.h"
#include "services/Audio.h"
#include "widgets/Builders.h"

namespace {

constexpr Point FLAG_CENTRE{Global::FLAG_WIDTH / 2, Global::FLAG_HEIGHT / 2};
constexpr Point DEFENDER_CENTRE{Global::CROSSBOW_SIZE / 2, Global::CROSSBOW_SIZE / 2};
constexpr double MISS_CHANCE = 0.1;
// How far to one side a bad shot is aimed.
constexpr IntPair FLAG_MISS{40, 70};
constexpr IntPair DEFENDER_MISS{70, 100};

// From the goblin's top left.
constexpr Point BOW_FACING_RIGHT{13, 9};
constexpr Point BOW_FACING_LEFT{9, 9};
constexpr Point STAFF_TIP{10, -5};

constexpr IntPair SPELL_FLIGHT{15, 25}; // In hundredths of a second.
// The y below its flag at which an electric ball turns upward.
constexpr IntPair ELECTRIC_BALL_TURN{200, 350};

// About one shot in ten is moved sideways, and the height is kept. For a flag target at x 200, a
// miss lands between 130 and 160 or between 240 and 270.
Point aimAt(Point target, IntPair miss) {
    if (chance(MISS_CHANCE)) {
        const int direction = drawSign();
        target.x += direction * drawBetween(miss);
    }
    return wholePixels(target);
}

bool canRaise(const Enemy& necromancer, const Enemy& corpse) {
    // Only an unburnt corpse lying on the floor will do.
    if (!corpse.isDead() || !corpse.touchingFloor() || corpse.onFire() || corpse.burnComplete())
        return false;
    // Both comparisons are strict, so a corpse at exactly the necromancer's x is not ahead
    // whichever way he faces.
    const bool ahead = necromancer.facingLeft() ? corpse.x() < necromancer.x() : corpse.x() > necromancer.x();
    return ahead && wholeDistance({centreOf(necromancer).x, necromancer.y()}, {centreOf(corpse).x, corpse.y()}) >=
                        Global::ZOMBIESPELL_MINCASTDISTANCE;
}

} // namespace

EnemyDeeds::EnemyDeeds(Battlefield& field, const Outcome& outcome) : _field(field), _outcome(outcome) {
    Sprite& world = field.scene.gameWorld;
    world.addEventListener(Global::EVENT_ENEMY_SUCCEEDED, this, &EnemyDeeds::_succeeded);
    world.addEventListener(Global::EVENT_ENEMY_SNATCHFLAG, this, &EnemyDeeds::_takeFlag);
    world.addEventListener(Global::EVENT_ENEMY_WALKED_OFF_SCREEN, this, &EnemyDeeds::_leave);
    world.addEventListener(Global::EVENT_ENEMY_LANDED, this, &EnemyDeeds::_landed);
    world.addEventListener(Global::EVENT_ENEMY_REQUEST_TARGET, this, &EnemyDeeds::_requestTarget);
    world.addEventListener(Global::EVENT_ENEMY_FIRE_ARROW, this, &EnemyDeeds::_fireArrow);
    world.addEventListener(Global::EVENT_CHECKIFCANCASTZOMBIE, this, &EnemyDeeds::_checkIfCanCastZombie);
    world.addEventListener(Global::EVENT_ADD_ZOMBIE_SPELL, this, &EnemyDeeds::_triggerZombieSpell);
    world.addEventListener(Global::EVENT_ENEMY_FIREELECTRICBALLATFLAG, this, &EnemyDeeds::_fireElectricBalls);
    world.addEventListener(Global::EVENT_GROUNDSHAKE, this, &EnemyDeeds::_groundShake);
    world.addEventListener(Global::EVENT_GOBLINKING_GLASSSMASH, this, &EnemyDeeds::_smashDome);
}

// The goblin leaves before the flag is taken. EVENT_ENEMY_SNATCHFLAG calls _takeFlag alone, so
// there the goblin stays on the field.
void EnemyDeeds::_succeeded(Event& event) {
    _leave(event);
    _takeFlag();
}

void EnemyDeeds::_takeFlag() {
    // Goblins can still arrive after the game is over, but they take no more flags.
    if (_outcome.gameOver())
        return;
    if (_field.blessings.isActive(Blessing::Flags))
        trace("Flags protected by blessing - cannot be stolen");
    else
        _field.flags.removeRandomFlag();
}

void EnemyDeeds::_leave(Event& event) {
    // The event gives only the goblin, while removal needs its actor. If the horde no longer holds
    // it, there is nothing to do.
    if (const EnemyActor enemy = _field.horde.list().actorOf(event.target<Enemy>()); enemy.isPresent())
        _field.horde.remove(enemy);
}

void EnemyDeeds::_landed(Event& event) {
    if (const EnemyActor enemy = _field.horde.list().actorOf(event.target<Enemy>()); enemy.isPresent())
        Horde::removeFloatationShape(enemy);
}

void EnemyDeeds::_requestTarget(Event& event) {
    Enemy& archer = event.target<Enemy>();
    const Point target = _chooseTarget(archer.onlyShootsFlags());
    archer.assignTarget(target.x, toInt(target.y));
}

Point EnemyDeeds::_chooseTarget(bool onlyFlags) const {
    const Defender* defender = _field.defenders.firstStanding();
    // The coin is tossed only when a defender stands and this archer may shoot at it, so such an
    // archer picks the defender about half the time. Otherwise the target is a flag.
    if (defender && !onlyFlags && coinToss())
        return aimAt(defender->position() + DEFENDER_CENTRE, DEFENDER_MISS);
    if (const Actor<Flag> flag = _field.flags.drawStanding(); flag.isPresent())
        return aimAt(flag->position() + FLAG_CENTRE, FLAG_MISS);
    // With no flag left standing, the shot goes to the top of the stage, at its centre, so the
    // archer always gets a point.
    return {Global::stageCentre(), 0};
}

void EnemyDeeds::_fireArrow(Event& event) {
    const Enemy& archer = event.target<Enemy>();
    Audio::playSFX(Audio::SFX_ARROWLAUNCH1);
    // The target is the one stored by _requestTarget, so that event has to come before this one.
    _field.missiles.launchArrowAtPoint(archer.position() + (archer.facingLeft() ? BOW_FACING_LEFT : BOW_FACING_RIGHT),
                                       archer.targetPoint(), event.data<EnemyArrowData>().arrowStrength,
                                       Global::ARROWSOURCE_ENEMY);
}

void EnemyDeeds::_checkIfCanCastZombie(Event& event) {
    Enemy& necromancer = event.target<Enemy>();
    const EnemyActor corpse =
        _field.horde.list().find([&](const Enemy& other) { return canRaise(necromancer, other); });
    // Set on failure too, so that a check without a corpse withdraws an earlier permission.
    necromancer.setCanCast(corpse.isPresent());
    if (corpse.isPresent()) {
        // Stored before the cast begins, because _triggerZombieSpell reads the ID back from the
        // necromancer.
        necromancer.setZombieTargetID(corpse->enemyID());
        necromancer.castZombie();
    }
}

void EnemyDeeds::_triggerZombieSpell(Event& event) {
    const Enemy& necromancer = event.target<Enemy>();
    const int targetID = necromancer.zombieTargetID();
    const EnemyActor corpse = _field.horde.withID(targetID);
    if (!corpse.isPresent())
        return;
    Image* spell = addCentred(_field.scene.mainLayer, "weapons/zombiespell", necromancer.position() + STAFF_TIP);
    // The flying picture must not catch touches meant for the battle beneath it.
    spell->setTouchable(false);
    // The flight lasts 0.15 to 0.25 seconds toward where the corpse lay at the start. The callback
    // keeps the ID and not the actor, since the corpse may be removed on the way; _raise then does
    // nothing.
    _field.tweens.tween(spell, drawHundredths(SPELL_FLIGHT))
        .moveTo(corpse->centerPosX(), corpse->centerPosY())
        .onComplete([this, spell, targetID] {
            spell->removeFromParent();
            _raise(targetID);
        });
}

void EnemyDeeds::_raise(int enemyID) {
    const EnemyActor corpse = _field.horde.withID(enemyID);
    if (!corpse.isPresent())
        return;
    Horde::lock(corpse);
    corpse->turnIntoZombie();
    _field.effects.addZombieSmoke(centreOf(*corpse));
}

void EnemyDeeds::_fireElectricBalls(Event& event) {
    for (int i = 0; i < event.data<ElectricBallData>().count; ++i) {
        // Drawn afresh for each ball, so one volley can spread over several flags. The volley ends
        // early once none is standing.
        const Actor<Flag> flag = _field.flags.drawStanding();
        if (!flag.isPresent())
            return;
        // The ball is sent to a point straight below the flag's centre, at a y between 200 and
        // 350, and turns upward there.
        const double turnY = drawBetween(ELECTRIC_BALL_TURN);
        _field.missiles.addElectricBall(centreOf(event.target<Enemy>()),
                                        wholePixels({flag->x() + FLAG_CENTRE.x, turnY}));
    }
}

void EnemyDeeds::_groundShake(Event& event) {
    _field.scene.groundShake(event.data<GroundShakeData>().shakeAmount);
}

void EnemyDeeds::_smashDome(Event& event) {
    // Only the sight and sound of the break are made here. Whether the dome is whole is read from
    // the King himself, in Blows::hasWholeDome.
    _field.bursts.glass(event.target<Enemy>().position() + Blows::KING_DOME);
    Audio::playSFX(Audio::SFX_GLASSDOMESMASH);
}
