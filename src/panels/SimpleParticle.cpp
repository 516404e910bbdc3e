/*
 * Draws a star's speed, drag, spin and picture at random when it is set up, then moves it one step
 * for each updateParticle call. Nothing here ends the flight; the caller decides when the star
 * goes.
 */
#include "panels/SimpleParticle.h"

#include "data/Draws.h"
#include "data/Maths.h"
#include "data/Tuning.h"
#include "widgets/Builders.h"

namespace {

constexpr double FALL = Global::GRAVITY / 6; // Pixels a frame, each frame.
constexpr int STAR_SIZES = 5;
constexpr Point STAR_SPIN{-0.75, 0.75};
constexpr Point STAR_TWO_SPIN{-0.25, 0.25};
constexpr IntPair DRAG{995, 999}; // Thousandths of the sideways speed that a frame leaves.

double drawIn(Point range) {
    return Global::randomNumber(range.x * 100, range.y * 100) / 100;
}

} // namespace

SimpleParticle::SimpleParticle(std::string_view type, double x, double y, Point xRange, Point yRange)
    : _isStar(type == STAR), _xRange(xRange), _yRange(yRange) {
    setPosition(x, y);
}

void SimpleParticle::_init() {
    _velocity.x = drawIn(_xRange);
    _velocity.y = drawIn(_yRange);
    // A "star" has five pictures, numbered 1 to 5, while "startwo" has to make do with number 1.
    const int size = _isStar ? Global::randomNumber(1, STAR_SIZES) : 1;
    // Gives a factor from 0.995 to 0.999, so sideways speed fades slowly and never changes sign.
    _drag = drawBetween(DRAG) / 1000.0;
    _spin = drawIn(_isStar ? STAR_SPIN : STAR_TWO_SPIN);
    const std::string type(_isStar ? STAR : STAR_TWO);
    addCentred(*this, "particles/simple-particle-" + type + std::to_string(size));
    setTouchable(false);
}

void SimpleParticle::updateParticle() {
    _velocity.x *= _drag;
    // Down is positive, so a star thrown up at -5 slows, stops and then falls ever faster.
    _velocity.y += FALL;
    setPosition(position() + _velocity);
    setRotation(rotation() + _spin);
}
