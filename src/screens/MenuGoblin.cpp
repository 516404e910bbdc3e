/*
 * Draws a walking speed, picks a side at random and moves one goblin across the stage by that
 * speed in each update. The sign of _speed holds the direction, and readyForRemoval() reads from
 * it which edge is the far one.
 */
#include "screens/MenuGoblin.h"

#include "data/Draws.h"
#include "data/EnemyQueries.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/Clip.h"

namespace {

constexpr double SPEED_SPREAD = 0.35;
// How far beyond the stage's edges a stroll begins and ends.
constexpr int WINGS = 20;

double drawSpeed(std::string_view type) {
    // A speed of 1 gives 100 with a spread of 35, so the draw lies between 0.65 and 1.35.
    const int hundredths = toInt(Global::getEnemySpeed(type) * 100);
    const int spread = toInt(hundredths * SPEED_SPREAD);
    return drawHundredths({hundredths - spread, hundredths + spread});
}

} // namespace

MenuGoblin::MenuGoblin(std::string_view type)
    : _speed(drawSpeed(type)), _walk(add<Clip>("characters/goblin-" + std::string(type) + "-walk", 1,
                                               Global::DEFAULT_ANIM_FRAMES, std::floor(_speed * Global::WALK_FPS))) {
    setTouchable(false);
    setPosition(-WINGS, Global::FLOOR_Y - _walk->height());
    if (coinToss()) {
        setX(Global::stageW() + WINGS);
        // The sign turns only now, as the clip's frame rate was taken from the positive speed.
        _speed = -_speed;
        _walk->setScaleX(-1);
        // Mirroring flips the picture to the left of its origin, and a shift by its width brings
        // it back.
        _walk->setX(_walk->width());
    }
}

void MenuGoblin::updateGoblin() {
    setX(x() + _speed);
    _walk->advanceTime(Global::TIMEDELTA);
}

bool MenuGoblin::readyForRemoval() const {
    return _speed > 0 ? x() > Global::stageW() + WINGS : x() < -WINGS;
}
