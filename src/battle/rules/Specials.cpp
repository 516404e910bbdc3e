/*
 * Turns the id of a special into falling rocks or ball lightning. A row without a rock type means
 * lightning, an instant row drops its rocks within the call, and any other row becomes a shower
 * that update spends one rock at a time. Only the shower uses _shower, _rocksLeft and _timer, so
 * one that is falling goes on undisturbed beside the other two kinds.
 */
#include "battle/rules/Specials.h"

#include "battle/field/Battlefield.h"
#include "battle/rules/Blows.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/Enemies.h"
#include "data/Layout.h"
#include "engine/tween/Scheduler.h"

namespace {

// Above the top of the stage.
constexpr int LOWEST_ROCK = 20;
constexpr int LIGHTNING_HEIGHT = 100;
constexpr int LIGHTNING_FRAMES = 4;
constexpr int LIGHTNING_FPS = 30;
constexpr IntPair LIGHTNING_FLIGHT{10, 50}; // In hundredths of a second.

int framesBetweenRocks(const RockFallRow& fall) {
    return toInt(fall.timer * Global::STAGE_FPS);
}

} // namespace

void Specials::trigger(std::string_view id) {
    _field.log.use(id);
    const RockFallRow& fall = Global::special(id).rockFall;
    if (fall.rockType.empty()) {
        _addBallLightning(Global::special(Global::BALLLIGHTNING));
    } else if (fall.instant) {
        _dropAllAtOnce(fall);
    } else {
        // Keeps a pointer to the row, which must therefore outlive the shower.
        _shower = &fall;
        _rocksLeft = fall.number;
        _timer = framesBetweenRocks(fall);
    }
}

void Specials::update() {
    // The count is tested first, which also keeps update away from _shower while it is still null.
    if (_rocksLeft <= 0 || --_timer > 0)
        return;
    const int x = Global::randomNumber(Global::castleX(), Global::castleX() + Global::castleWidth());
    _field.rocks.drop(_shower->rockType, Point{x, -_shower->height});
    --_rocksLeft;
    _timer = framesBetweenRocks(*_shower);
}

void Specials::_dropAllAtOnce(const RockFallRow& fall) {
    for (int i = 0; i < fall.number; ++i) {
        // One rock falls in the middle of each equal strip. A castle 300 wide with 4 rocks gets
        // them 37, 112, 187 and 262 from its left edge.
        const int spacing = Global::castleWidth() / fall.number;
        const int x = Global::castleX() + spacing / 2 + i * spacing;
        _field.rocks.drop(fall.rockType, Point{x, -Global::randomNumber(LOWEST_ROCK, fall.height)});
    }
}

void Specials::_addBallLightning(const SpecialRow& lightning) {
    const ActorList<Enemy>& enemies = _field.horde.list();
    // One ball for each goblin from the front of the list: a count of 0 still gives one, and an
    // empty horde none.
    for (int i = 0; i < std::min(std::max(lightning.count, 1), enemies.size()); ++i) {
        Clip* ball =
            _field.scene.mainLayer.add<Clip>("weapons/rock-ball-lightning", 1, LIGHTNING_FRAMES, LIGHTNING_FPS);
        ball->setTouchable(false);
        ball->setPosition(Global::randomNumber(0, Global::stageW()), -LIGHTNING_HEIGHT);
        _field.tweens.add(ball);
        // The ball flies to where the goblin stood at launch. The blow goes by ID, so it lands
        // even if the goblin has walked on.
        _field.tweens.tween(ball, drawHundredths(LIGHTNING_FLIGHT))
            .moveTo(enemies[i]->x(), enemies[i]->y())
            .onComplete([this, ball, enemyID = enemies[i]->enemyID(), strength = lightning.strength] {
                ball->removeFromParent();
                _strikeWithLightning(enemyID, strength);
            });
    }
}

void Specials::_strikeWithLightning(int enemyID, int strength) {
    const EnemyActor enemy = _field.horde.withID(enemyID);
    // The goblin may have left the horde while the ball was in flight.
    if (!enemy.isPresent())
        return;
    enemy->damageHealth(strength);
    if (enemy->health() > 0)
        return;
    _field.bursts.hardBlood(*enemy);
    _field.horde.remove(enemy);
    _field.score = saturatingAdd(_field.score, Global::enemy(enemy->enemyType()).killScore);
    Blows::pay(_field, *enemy, enemy->coins());
}
