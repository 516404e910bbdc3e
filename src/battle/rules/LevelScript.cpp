/*
 * Steps through a level's actions: goOn hands each to _start, which either finishes it on the
 * spot, so that the loop takes the next, or leaves it running. A running delay or wave is advanced
 * by the frame counts through _count, a wait for a clear field ends when no goblin is left alive,
 * and a tutorial ends when goOn is called from outside. They share _running, _timer and _spawned,
 * which describe the one action under way.
 */
#include "battle/rules/LevelScript.h"

#include "battle/field/Battlefield.h"
#include "battle/rules/Outcome.h"
#include "data/BattleSetup.h"
#include "data/Draws.h"
#include "data/EnemyWords.h"
#include "engine/core/Trace.h"
#include "services/Audio.h"

LevelScript::LevelScript(Battlefield& field, const Outcome& outcome, bool isCampaign, ShowTutorial showTutorial)
    : _field(field), _outcome(outcome), _isCampaign(isCampaign), _showTutorial(std::move(showTutorial)),
      _actionsLeft(field.setup.actions) {}

void LevelScript::goOn() {
    _running = nullptr;
    if (_outcome.gameOver())
        return;
    while (!_actionsLeft.empty()) {
        const LevelAction& action = _actionsLeft.front();
        // Only the view shrinks. The actions stay in the setup, so `action` and _running remain
        // valid for as long as that list is left unchanged.
        _actionsLeft = _actionsLeft.subspan(1);
        // Set before _start, because _prepareSpawn and _drawWait read the action through _running.
        _running = &action;
        if (_start(action))
            return;
    }
    _running = nullptr;
    // Reached only once the list is empty and the last action has finished, not when it has merely
    // begun.
    _hasRunOut = _isCampaign;
    trace(_isCampaign ? "Script complete - waiting for enemies to clear"
                      : "Game mode end script - this should not be triggered!!!");
}

bool LevelScript::_start(const LevelAction& action) {
    switch (action.kind) {
    case Kind::Delay: _timer = toInt(action.value * Global::STAGE_FPS); return true;
    case Kind::RandomInfinite:
        if (_isCampaign) {
            trace("Cannot trigger randomInfinite command during campaign! SKIP ACTION");
            return false;
        }
        [[fallthrough]];
    case Kind::MixedWave:
    case Kind::Repeat:
        // An empty list would give _prepareSpawn nothing to pick from.
        if (action.types.empty())
            return false;
        [[fallthrough]];
    case Kind::Enemy:
        _spawned = 0;
        _prepareSpawn();
        return true;
    case Kind::WaitClear: return true;
    case Kind::Tutorial: _showTutorial(action.name); return true;
    case Kind::Fairy: _field.drifters.addFairy(); return false;
    case Kind::BossWarning:
        _field.banners.addBossWarning();
        Audio::changeMusic(Audio::MUSIC_BATTLESTATIONS);
        return false;
    case Kind::Unknown: break;
    }
    trace("Script command '" + action.type + "' not recognised!");
    return false;
}

void LevelScript::countWaves() {
    // An action that starts here is counted in this same frame if its kind comes later.
    for (const Kind kind : {Kind::Delay, Kind::Enemy, Kind::MixedWave, Kind::Repeat})
        _count(kind);
}

void LevelScript::countEndlessStream() {
    _count(Kind::RandomInfinite);
}

void LevelScript::checkWaitClear() {
    if (_isRunning(Kind::WaitClear) && _field.horde.livingCount() == 0)
        goOn();
}

// Does not call goOn, so the actions after the repeat stay unstarted until something else does.
void LevelScript::stopRepeat() {
    if (_isRunning(Kind::Repeat))
        _running = nullptr;
}

void LevelScript::_count(Kind kind) {
    // The kind is tested first, so that a frame's several counts take only one off the timer. A
    // timer of 3 falls due on the third count; one of 0 or less falls due on the next.
    if (!_isRunning(kind) || --_timer > 0)
        return;
    if (kind == Kind::Delay)
        return goOn();
    _field.horde.add(_nextEnemy, _nextEnemySide);
    ++_spawned;
    if (_hasMoreToSpawn())
        _prepareSpawn();
    else
        goOn();
}

bool LevelScript::_hasMoreToSpawn() const {
    // Tested after a spawn, so a count of 3 ends the wave after the third goblin, and a count of 0
    // still sends one.
    if (_isRunning(Kind::Enemy))
        return _spawned < _running->count;
    // Repeat and RandomInfinite have no end of their own.
    return !_isRunning(Kind::MixedWave) || _spawned < std::ssize(_running->types);
}

void LevelScript::_prepareSpawn() {
    _nextEnemySide = _running->side;
    if (_nextEnemySide.empty() || _isRunning(Kind::RandomInfinite))
        _nextEnemySide = coinToss() ? Global::SIDE_R : Global::SIDE_L;

    if (_isRunning(Kind::Enemy))
        _nextEnemy = _running->name;
    else if (_isRunning(Kind::MixedWave))
        _nextEnemy = _running->types[_spawned];
    else
        _nextEnemy = drawFrom(_running->types);
    _timer = _drawWait();
}

int LevelScript::_drawWait() const {
    const int shortest = _running->preDelay.first * Global::STAGE_FPS;
    const int longest = _running->preDelay.second * Global::STAGE_FPS;
    // The wait shifts with each goblin sent: a draw of 60 frames with a speedUp of -2 becomes 50
    // after five goblins.
    if (_isRunning(Kind::RandomInfinite))
        return Global::randomNumber(shortest, longest) + _spawned * _running->speedUp;
    return _running->preDelayIsRange ? Global::randomNumber(shortest, longest) : shortest;
}
