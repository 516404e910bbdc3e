#include "battle/enemies/states/Wanderer.h"

#include "data/Draws.h"

namespace {
constexpr IntPair LIFE{600, 1000};    // In hundredths of a second.
constexpr int PACE_JITTER = 35;       // In hundredths of a pixel a frame.
constexpr double MIN_LEG_SPEED = 0.1; // So that a leg begun under a strong slow still ends.
} // namespace

Wanderer::Wanderer(Enemy& enemy, std::string_view name) : Walker(enemy, name), _life(drawFrames(LIFE)) {
    _choosePace();
}

void Wanderer::_act() {
    Walker::_act();
    if (_life > 0)
        --_life;
}

void Wanderer::_nextLeg() {
    if (_life > 0)
        _walkTo(drawClimbX());
    else
        _stopWandering();
    _choosePace();
}

void Wanderer::_choosePace() {
    const double jitter = drawHundredths({-PACE_JITTER, PACE_JITTER});
    _currSpeed = std::max(_enemy.movementSpeed() + jitter, MIN_LEG_SPEED);
}
