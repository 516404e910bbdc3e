/*
 * Settles one arrow hit from start to finish. The shape that was struck decides first: a flyer's
 * device takes the blow alone, while a body hit shows its impact and then goes to the corpse or
 * the living branch. A living goblin is damaged, then either stunned or killed, scored and paid
 * for.
 */
#include "battle/rules/ArrowStrike.h"

#include "battle/elements/Arrow.h"
#include "battle/field/Battlefield.h"
#include "battle/rules/Blows.h"
#include "data/BattleWords.h"
#include "data/Enemies.h"
#include "data/EnemyWords.h"
#include "engine/core/Numbers.h"
#include "services/Audio.h"

namespace {

// An archer has to be aimed, and earns all of a goblin's coins. Any other arrow earns this share.
constexpr double UNAIMED_COIN_SHARE = 0.667;

} // namespace

void ArrowStrike::resolve() {
    _field.missiles.removeArrow(_arrow);
    if (_struckShape == Global::TYPE_ENEMY_FLOATATION_DEVICE) {
        _strikeDevice();
        return;
    }
    // Shown before any damage is dealt, so the effects match the goblin's state as the arrow found
    // it.
    _showImpact();
    if (_enemy->isDead())
        _strikeCorpse();
    else
        _strikeLiving();
}

void ArrowStrike::_strikeDevice() {
    if (_enemy->enemyType() == Global::ENEMYTYPE_BALLOON)
        Audio::playSFX(Audio::SFX_BALLOONPOP);
    else if (_enemy->enemyType() == Global::ENEMYTYPE_PROPELLER)
        Audio::playSFX(Audio::SFX_PROPELLERBREAK);
    _field.log.byArrow(Log::HIT, Blows::attachedDeviceWord(*_enemy));
    Blows::strikeDevice(_field, _enemy, _arrow->strength());
}

void ArrowStrike::_showImpact() {
    if (_enemy->burnComplete() || _enemy->isRunningAroundOnFire()) {
        _field.bursts.embers(*_enemy);
        Audio::playSFX(Audio::SFX_ROCKHITASHES);
    } else {
        if (Blows::hasWholeDome(*_enemy)) {
            _field.bursts.lightGlass(_enemy->position() + Blows::KING_DOME);
            Audio::playSFX(Audio::SFX_ARROWHITGLASS);
        }
        _field.bursts.blood(*_enemy);
    }
    Audio::playSFX(Audio::SFX_ARROWHITENEMY);
}

void ArrowStrike::_strikeCorpse() {
    // A corpse that was set on fire but is neither running nor ashes gets no log entry, though it
    // is still removed below.
    if (_enemy->isRunningAroundOnFire())
        _field.log.byArrow(Log::HIT, Global::ONFIRE);
    else if (_enemy->burnComplete())
        _field.log.byArrow(Log::HIT, Global::ASHES);
    else if (!_enemy->hasBeenSetOnFire())
        _field.log.byArrow(Log::HIT, Global::CORPSE);
    _field.bursts.hardBlood(*_enemy);
    _field.horde.remove(_enemy);
}

void ArrowStrike::_strikeLiving() {
    const std::string& type = _enemy->enemyType();
    _enemy->damageHealth(_arrow->strength());
    _field.log.byArrow(Log::HIT, type);
    if (_enemy->health() > 0) {
        _enemy->stun();
        _field.log.byArrow(Log::STUN, type);
        return;
    }

    Blows::slay(_field, _enemy);
    _field.score = saturatingAdd(_field.score, Global::enemy(type).killScore);
    _field.log.byArrow(Log::KILL, type);
    const bool aimed = _arrow->arrSource() == Global::ARROWSOURCE_FRIENDLYARCHER;
    // For 30 coins, a friendly archer's arrow pays 30 and another arrow 20, from 30 * 0.667. The
    // gems are not reduced.
    Blows::pay(_field, *_enemy, aimed ? _enemy->coins() : toInt(_enemy->coins() * UNAIMED_COIN_SHARE));
    // Paid first, because the coins spill from the goblin's position. One not hit hard stays in
    // the horde as a corpse, which a later arrow can strike.
    if (_enemy->hitHard()) {
        _field.bursts.hardBlood(*_enemy);
        _field.horde.remove(_enemy);
    }
}
