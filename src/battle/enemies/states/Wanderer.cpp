#include "battle/enemies/states/Wanderer.h"

namespace {
constexpr int LIFE_MIN = 600; // In hundredths of a second.
constexpr int LIFE_MAX = 1000;
constexpr int PACE_JITTER = 35;       // In hundredths of a pixel a frame.
constexpr double MIN_LEG_SPEED = 0.1; // So that a leg begun under a strong slow still ends.
} // namespace

Wanderer::Wanderer(Enemy& enemy, std::string_view name) : Walker(enemy, name), _life(randomFrames(LIFE_MIN, LIFE_MAX)) {
    _choosePace();
}

void Wanderer::_act() {
    Walker::_act();
    if (_life > 0)
        --_life;
}

void Wanderer::_nextLeg() {
    if (_life > 0)
        _walkTo(randomClimbX());
    else
        _stopWandering();
    _choosePace();
}

void Wanderer::_choosePace() {
    const double jitter = Global::randomNumber(-PACE_JITTER, PACE_JITTER) / 100.0;
    _currSpeed = std::max(_enemy.movementSpeed() + jitter, MIN_LEG_SPEED);
}
