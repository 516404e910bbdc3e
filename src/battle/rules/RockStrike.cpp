/*
 * Settles one contact in a fixed order: first the harm, which depends on the shape touched and on
 * whether the goblin still lives, then the pay, then the fate of the rock. The harm steps leave
 * their results in _points, _coins, _multiplier and _wounded, and _reward and _spendRock read them
 * afterwards. Nothing resets these fields, so an object serves for one call of resolve.
 */
#include "battle/rules/RockStrike.h"

#include "battle/field/Battlefield.h"
#include "battle/rules/AreaEffects.h"
#include "battle/rules/Blows.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/Enemies.h"
#include "data/EnemyWords.h"
#include "engine/core/Trace.h"
#include "services/Audio.h"
#include "services/RockSounds.h"

namespace {

// Where the wall is stained, from the goblin's top left.
constexpr Point HEAD_SPLAT{7, 0};
constexpr Point BODY_SPLAT{7, 15};
// Each step of a combo adds the goblin's coins divided by this.
constexpr int COMBO_COIN_DIVISOR = 5;
constexpr double CORPSE_SCORE_SHARE = 0.5;

} // namespace

RockStrike::RockStrike(Battlefield& field, AreaEffects& area, RockActor rock, EnemyActor enemy,
                       std::string_view struckShape)
    : _field(field), _area(area), _rock(rock), _enemy(enemy), _struckShape(struckShape), _weapon(rock->weapon()),
      _row(Global::enemy(enemy->enemyType())) {}

void RockStrike::resolve() {
    // A rock that cannot kill would rattle in a crowd without end, piling up score and hours of stun.
    if (_weapon.strength == 0 && !_enemy->isDead() && !_rock->meetsForTheFirstTime(_enemy->enemyID()))
        return;
    // The goblin is halted even if it is immune. Immunity skips only the harm, which leaves the
    // points and coins at 0, while the rock is still spent as usual.
    _enemy.body->setVelocity({});
    if (!_enemy->isImmuneToRocks()) {
        // The device takes the whole blow: the goblin loses no health here, and no points or coins
        // are set.
        if (_struckShape == Global::TYPE_ENEMY_FLOATATION_DEVICE) {
            _strikeDevice();
        } else {
            if (_weapon.strength > 0)
                _field.bursts.blood(*_enemy);
            if (_enemy->isDead())
                _strikeCorpse();
            else
                _strikeLiving();
        }
    }
    if (Blows::hasWholeDome(*_enemy))
        Audio::playSFX(Audio::SFX_ROCKHITDOME);
    // Or it would go on bouncing on the boss's head.
    if (_enemy->isBoss() && _rock.body->fallsStraight())
        Rocks::addSpin(_rock, true);
    // Comes before _spendRock, since the combo entry reads the rock, which may be removed there.
    _reward();
    _spendRock();
}

void RockStrike::_strikeDevice() {
    const bool broke = Blows::strikeDevice(_field, _enemy, _weapon.strength);
    if (_row.id == Global::ENEMYTYPE_PROPELLER) {
        Audio::playSFX(broke ? Audio::SFX_PROPELLERBREAK : Audio::SFX_PROPELLERHIT);
        Rocks::addSpin(_rock);
    }
    if (!broke)
        return;
    if (_row.id == Global::ENEMYTYPE_BALLOON)
        Audio::playSFX(Audio::SFX_BALLOONPOP);
    _field.log.byRock(Log::HIT, Blows::attachedDeviceWord(*_enemy), *_rock);
}

void RockStrike::_strikeLiving() {
    _enemy->damageHealth(_weapon.strength);
    // Wounds count as well as kills. A rock with two live hits behind it strikes its third goblin
    // at a multiplier of 3.
    _multiplier = _rock->liveHits() + 1;
    _rock->setLiveHits(_multiplier);
    _log(Log::HIT);
    if (_enemy->health() <= 0)
        _kill();
    else
        _wound();
}

void RockStrike::_kill() {
    _log(Log::KILL);
    Blows::slay(_field, _enemy);
    _points = _row.killScore;
    _coins = _enemy->coins();

    if (!_weapon.fiery) {
        _field.castle.addBloodSplat(_enemy->position() +
                                    (_struckShape == Global::TYPE_ENEMY_BODY ? BODY_SPLAT : HEAD_SPLAT));
        Audio::playSFX(_enemy->hitHard() ? Audio::SFX_ROCKKILLGOBLINHARD : Audio::SFX_ROCKKILLGOBLIN);
        // Only a hard hit takes the goblin out of the horde here. After a softer one it is left
        // for a later rock to strike as a corpse.
        if (_enemy->hitHard()) {
            _field.bursts.hardBlood(*_enemy);
            _field.horde.remove(_enemy);
        }
    } else if (!_enemy->fireProof()) {
        _enemy->burn();
        _log(Log::BURN);
    }
    if (_row.id == Global::ENEMYTYPE_DYNAMITE)
        _setOffDynamite();
}

// The explosion is centred on the rock, not on the goblin. Its harm and its stun are separate
// calls that draw on the same blast row.
void RockStrike::_setOffDynamite() {
    _field.effects.addExplosion(_rock->position());
    _area.explosion(_rock->position(), _row.blast);
    _area.stunEveryone(_row.blast.stunTime);
    _field.bursts.enemyBlast(*_enemy);
}

void RockStrike::_wound() {
    // The points are those of a hit even if fire then kills the goblin, and _coins stays 0.
    _points = _row.hitScore;
    _wounded = true;
    if (_weapon.fiery) {
        // A fiery rock returns either way, so its blow brings no stun or slowing, even to a
        // fireproof goblin.
        if (_enemy->fireProof())
            return;
        // The fire finishes what the blow could not, and takes the coins with it.
        Horde::kill(_enemy);
        _enemy->burn();
        _field.log.add({Log::BURN, _row.id, _weapon.id});
        return;
    }

    // A radius moves an effect from the struck goblin to the area. A rock that slows over a radius
    // but does not stun gives the struck goblin the default stun and then slows those around.
    const bool overArea = _weapon.effectRadius > 0;
    if (_weapon.stuns && overArea) {
        _area.stunAround(*_rock);
    } else {
        _enemy->stun(_weapon.stuns ? _weapon.stunTime : Global::DEFAULT_STUN_TIME);
        _log(Log::STUN);
    }
    if (_weapon.slows && overArea) {
        _area.slowAround(*_rock);
    } else if (_weapon.slows) {
        _enemy->slowDown(_weapon.slowTime, _weapon.slowAmount);
        _log(Log::SLOW);
    }
}

void RockStrike::_strikeCorpse() {
    // Four states are told apart: in flames, burnt out, never lit, and lit but neither in flames
    // nor burnt out. The last gets no log entry, sound or debris, yet it too is removed and earns
    // points.
    const bool burning = _enemy->isRunningAroundOnFire();
    if (burning || _enemy->burnComplete()) {
        _field.bursts.embers(*_enemy);
        _field.log.byRock(Log::HIT, burning ? Global::ONFIRE : Global::ASHES, *_rock);
    } else if (!_enemy->hasBeenSetOnFire()) {
        _field.log.byRock(Log::HIT, Global::CORPSE, *_rock);
    }
    if (_enemy->burnComplete()) {
        Audio::playSFX(Audio::SFX_ROCKHITASHES);
    } else if (burning || !_enemy->hasBeenSetOnFire()) {
        Audio::playSFX(Audio::SFX_ROCKKILLGOBLIN);
        _field.bursts.hardBlood(*_enemy);
    }
    _field.horde.remove(_enemy);
    // With a hit score of 30 a corpse is worth 15. The multiplier stays at 1, as only a living
    // goblin raises it.
    _points = toInt(_row.hitScore * CORPSE_SCORE_SHARE);
    _area.releaseCloud(*_rock);
}

void RockStrike::_reward() {
    if (_multiplier > 1) {
        _field.log.combo(_row.id, *_rock);
        _field.effects.addScoreMultiplier(_enemy.body->position(), _multiplier);
    }
    _field.score = saturatingAdd(_field.score, _multiplier * _points);
    // Only _kill sets coins, so wounds, corpses and devices stop here, before the gem as well as
    // the pay.
    if (_coins <= 0)
        return;
    if (_multiplier >= Global::MIN_GEM_SCOREMULTIPLIER && chance(Global::chancesOfGems()) && !_enemy->gemsDisabled()) {
        trace("Trigger direct achievement - collect gem");
        _field.payout.triggerGems(Blows::spillPoint(*_enemy), 1);
    }
    // The division is whole and comes first. Ten coins at a multiplier of 3 pay 10 + 2 * 2 = 14,
    // while four coins never grow, because 4 / 5 is 0.
    Blows::pay(_field, *_enemy, _coins + _coins / COMBO_COIN_DIVISOR * (_multiplier - 1));
}

void RockStrike::_spendRock() {
    if (_weapon.bomb)
        _rock->instantExplode();
    const bool splits = !_weapon.split.spawnType.empty();
    if (splits)
        _field.rocks.split(*_rock);
    if (splits || _weapon.explodeOnImpact || _weapon.explodeOnTouch) {
        Global::triggerRockBreakSFX(_weapon.material);
        _field.bursts.rock(*_rock);
        // Removed last, since the split and the burst of debris both read the rock.
        _field.rocks.remove(_rock);
    } else if (_wounded) {
        Global::triggerEnemyHitSFX(_weapon.material);
    }
}

void RockStrike::_log(std::string_view deed) const {
    _field.log.byRock(deed, _row.id, *_rock);
}
