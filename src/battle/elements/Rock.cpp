/*
 * Runs a rock's timers from its weapon row, each idle until its trigger is called. updateRock
 * advances them in turn, and reports explosions and releases as bubbling events. Once the rock is
 * dead it does nothing more.
 */
#include "battle/elements/Rock.h"

#include "data/BattleWords.h"
#include "data/EventNames.h"
#include "data/Maths.h"
#include "data/Tuning.h"
#include "engine/core/Contains.h"
#include "engine/core/Numbers.h"
#include "engine/display/Image.h"
#include "widgets/Builders.h"
#include "widgets/SparkleArea.h"

namespace {

constexpr int FUSE_DURATION = 20;
constexpr int FUSE_FLASH_PERIOD = 3;

} // namespace

Rock::Rock(std::string_view type, int id)
    : _type(type), _id(id), _weapon(Global::weapon(type)), _fuse(FUSE_DURATION, FUSE_FLASH_PERIOD) {
    setTouchable(false);
}

int Rock::halfHeight() const {
    // Taken from the texture, so scaling the rock does not change it; an odd height loses its half
    // pixel.
    return _mainImage->texture().height / 2;
}

bool Rock::meetsForTheFirstTime(int enemyID) {
    if (contains(_enemiesMet, enemyID))
        return false;
    _enemiesMet.push_back(enemyID);
    return true;
}

void Rock::triggerBomb() {
    // The fuse starts on the first call only, so further hits do not prolong it.
    if (!_bombTriggered)
        _fuse.start();
    _bombTriggered = true;
}

void Rock::triggerSparkle(std::string_view colour) {
    if (_sparkleArea)
        return;
    // The picture is centred on the rock's origin, so the sparkles have to be shifted to its
    // top-left corner to cover it.
    const Rect area = _mainImage->bounds();
    _sparkleArea = add<SparkleArea>(area.width, area.height, 1, colour);
    _sparkleArea->setPosition(area.corner());
}

void Rock::instantExplode() {
    // Set before the event goes out, so listeners already find the rock dead and exploded.
    _dead = true;
    _bombExploded = true;
    dispatchEventWith(Global::EVENT_BOMB_EXPLODE, BUBBLES);
}

void Rock::updateRock() {
    if (_dead)
        return;
    if (_bombTriggered)
        _burnFuse();
    // A weapon without a lifeSpan keeps 0 here, so it dies on the first update after the countdown
    // is triggered.
    if (_deathCountTriggered && --_lifeSpan <= 0)
        _dead = true;
    if (_repeatSpawnActive)
        _runRepeatSpawn();
    if (_sparkleArea)
        _sparkleArea->updateSparkle(true);
}

void Rock::_init() {
    if (const auto& seconds = _weapon.lifeSpan)
        _lifeSpan = toInt(Global::STAGE_FPS * Global::randomNumber(seconds->first, seconds->second));
    _mainImage = addCentred(*this, "weapons/rock-" + _type);
}

void Rock::_burnFuse() {
    const bool burntOut = _fuse.update();
    _mainImage->setColour(_fuse.isFlipped() ? Global::COL_RED : Global::COL_WHITE);
    if (burntOut)
        instantExplode();
}

void Rock::_runRepeatSpawn() {
    // The row gives seconds. At 30 frames a second, a timer of 2 would release something on every
    // 60th update.
    if (++_repeatSpawnTimer < toInt(Global::STAGE_FPS * _weapon.repeatSpawn.timer))
        return;
    _repeatSpawnTimer = 0;
    const bool arrows = repeatSpawnType() == Global::ARROWS;
    dispatchEventWith(arrows ? Global::EVENT_REPEATSPAWN_ARROWS : Global::EVENT_REPEATSPAWN_ROCK, BUBBLES);
}
