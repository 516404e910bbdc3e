/*
 * Flies the enemy in two phases switched by one flag: level steps until _step reports arrival,
 * then a sine curve. The next point set in the constructor outlives the first phase, because it is
 * the axis of the weave.
 */
#include "battle/enemies/states/StatePropeller.h"

#include "services/Audio.h"

namespace {
constexpr int START_HEIGHT = 20;
constexpr double X_SPEED = 2.5;
constexpr double Y_SPEED = 0.2;
constexpr double WEAVE_DEGREES = X_SPEED / 3; // A frame.
} // namespace

StatePropeller::StatePropeller(Enemy& enemy) : State(enemy, Global::STATE_PROPELLER) {
    _takeControl(Footing::Air);
    enemy.currPoint() = {Global::stageW(), enemy.currPoint().y - START_HEIGHT};
    enemy.setNextPoint({Global::castleWallLeft() + Global::castleWallWidth() / 2, enemy.currPoint().y});
    Audio::playSFX(Audio::SFX_PROPELLER);
}

void StatePropeller::Update() {
    if (_flyToCenter) {
        _flyToCenter = !_step(X_SPEED);
        return;
    }
    // At 2.5 / 3 degrees a frame a full weave takes 432 frames, in which the enemy rises 86.4
    // pixels.
    _currentDegrees -= WEAVE_DEGREES;
    const double sway = std::sin(Global::getRadians(_currentDegrees)) * Global::castleWallWidth() / 2;
    _enemy.currPoint() = {_enemy.nextPoint().x + sway, _enemy.currPoint().y - Y_SPEED};
    if (_isAtTheTop())
        _enemy.succeeded();
}
