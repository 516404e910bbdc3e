/*
 * Applies what reaches goblins by distance or overlap instead of by contact. Stuns, slows and
 * blasts share one walk over the horde that picks out those inside a radius, while fire spreads
 * wherever bounds overlap. Explosions also arrive as events: the constructor listens on the game
 * world, and the handler shows the effect and passes the bomb's position and blast row to the
 * public method. A blast deals with goblins first, then pushes rocks and debris.
 */
#include "battle/rules/AreaEffects.h"

#include "battle/field/Battlefield.h"
#include "data/BattleWords.h"
#include "data/EventNames.h"
#include "widgets/Debris.h"

namespace {

constexpr double SHAKE_PER_POWER = 3;
// How many times as hard as debris a blast pushes a rock.
constexpr double ROCK_PUSH = 10;

// The visitor may remove the goblin it is given, as explosion does, so this must stay a walk that
// allows removal on the way.
template <class Visit>
void forEachWithin(const Horde& horde, Point centre, int radius, Visit visit) {
    horde.list().forEachNewestFirst([&](EnemyActor enemy) {
        // The rim itself is outside: with a radius of 50, a goblin 49 pixels away is reached and
        // one at 50 is not.
        if (wholeDistance(centre, centreOf(*enemy)) < radius)
            visit(enemy);
    });
}

// The push grows toward the rim of the blast. What lies at rest is thrown up, not into the floor.
void pushAway(physics::Body& body, Point centre, int radius, double factor) {
    const int distance = wholeDistance(centre, body.position());
    // A radius of 0 always returns here, which also keeps the division below from dividing by
    // zero.
    if (distance >= radius)
        return;
    Point away = wholePixels(body.position() - centre);
    // Negative y is up. A resting body 12 pixels below the centre has its 12 turned into -12,
    // while one above keeps its sign.
    if (body.isSleeping())
        away.y = -std::abs(away.y);
    // `away` is already as long as the distance, so the push grows with its square. With radius
    // 100 and factor 10, a body 50 pixels off gets about 250 and one 90 pixels off about 810.
    body.applyImpulse(away * (factor * distance / radius));
}

} // namespace

AreaEffects::AreaEffects(Battlefield& field) : _field(field) {
    field.scene.gameWorld.addEventListener(Global::EVENT_BOMB_EXPLODE, this, &AreaEffects::_onBombExplode);
}

void AreaEffects::stunAround(const Rock& rock) {
    forEachWithin(_field.horde, rock.position(), rock.weapon().effectRadius, [&](EnemyActor enemy) {
        if (enemy->isDead())
            return;
        enemy->stun(rock.weapon().stunTime);
        _field.log.byRock(Log::STUN, enemy->enemyType(), rock);
    });
}

void AreaEffects::slowAround(const Rock& rock) {
    forEachWithin(_field.horde, rock.position(), rock.weapon().effectRadius, [&](EnemyActor enemy) {
        if (enemy->isDead())
            return;
        enemy->slowDown(rock.weapon().slowTime, rock.weapon().slowAmount);
        _field.log.byRock(Log::SLOW, enemy->enemyType(), rock);
    });
}

void AreaEffects::releaseCloud(const Rock& rock) {
    if (rock.weapon().stuns)
        stunAround(rock);
    if (rock.weapon().slows)
        slowAround(rock);
}

void AreaEffects::stunEveryone(int seconds) {
    for (const EnemyActor enemy : _field.horde.list())
        if (enemy->touchingFloor() || enemy->isClimbing())
            enemy->stun(seconds);
}

void AreaEffects::explosion(Point centre, const BlastRow& blast) {
    _field.scene.groundShake(blast.power * SHAKE_PER_POWER);
    forEachWithin(_field.horde, centre, blast.radius, [&](EnemyActor enemy) {
        _field.bursts.blood(*enemy);
        if (!enemy->isDead()) {
            enemy->damageHealth(blast.hitStrength);
            if (enemy->health() > 0) {
                enemy->stun();
                _field.log.add({Log::STUN, enemy->enemyType()});
                // A survivor stops here, so the removal below is for goblins killed by this blast
                // and for corpses already in range.
                return;
            }
            Horde::kill(enemy);
        }
        _field.log.add({Log::KILL, enemy->enemyType(), Global::EXPLOSION});
        _field.bursts.stillBlood(*enemy);
        _field.horde.remove(enemy);
    });
    for (const RockActor rock : _field.rocks.list())
        pushAway(*rock.body, centre, blast.radius, ROCK_PUSH);
    _field.bursts.debris().forEachBody([&](physics::Body& piece) { pushAway(piece, centre, blast.radius, 1); });
}

void AreaEffects::burnNearbyEnemies(const Enemy& burning) {
    const Rect flames = burning.bounds();
    _field.horde.list().forEachNewestFirst([&](EnemyActor enemy) {
        // Skipping those already alight or burnt out lets overlapping goblins burn side by side
        // without lighting each other again.
        if (enemy->onFire() || enemy->burnComplete() || enemy->fireProof() || !flames.overlaps(enemy->bounds()))
            return;
        if (enemy->isDead())
            enemy->resetOnCorpseSleep();
        Horde::kill(enemy);
        enemy->burn();
        _field.log.add({Log::BURN, enemy->enemyType(), Global::CAUGHTFIRE, 0});
        _field.log.add({Log::CFIRE, enemy->enemyType()});
    });
}

void AreaEffects::_onBombExplode(Event& event) {
    const Rock& bomb = event.target<Rock>();
    _field.effects.addExplosion(bomb.position());
    explosion(bomb.position(), bomb.weapon().blast);
}
