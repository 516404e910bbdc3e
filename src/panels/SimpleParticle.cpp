#include "panels/SimpleParticle.h"

#include "data/Maths.h"
#include "data/Tuning.h"
#include "engine/display/Image.h"

namespace {

constexpr double FALL = Global::GRAVITY / 6; // Pixels a frame, each frame.
constexpr int STAR_SIZES = 5;
constexpr Point STAR_SPIN{-0.75, 0.75};
constexpr Point STAR_TWO_SPIN{-0.25, 0.25};
constexpr int MIN_DRAG = 995; // Thousandths of the sideways speed that a frame leaves.
constexpr int MAX_DRAG = 999;

double drawHundredths(Point range) {
    return Global::randomNumber(range.x * 100, range.y * 100) / 100;
}

} // namespace

SimpleParticle::SimpleParticle(std::string_view type, double x, double y, Point xRange, Point yRange)
    : _isStar(type == STAR), _xRange(xRange), _yRange(yRange) {
    setPosition(x, y);
}

void SimpleParticle::_init() {
    _velocity.x = drawHundredths(_xRange);
    _velocity.y = drawHundredths(_yRange);
    const int size = _isStar ? Global::randomNumber(1, STAR_SIZES) : 1;
    _drag = Global::randomNumber(MIN_DRAG, MAX_DRAG) / 1000.0;
    _spin = drawHundredths(_isStar ? STAR_SPIN : STAR_TWO_SPIN);
    const std::string type(_isStar ? STAR : STAR_TWO);
    add<Image>("particles/simple-particle-" + type + std::to_string(size))->centrePivot();
    setTouchable(false);
}

void SimpleParticle::updateParticle() {
    _velocity.x *= _drag;
    _velocity.y += FALL;
    setPosition(position() + _velocity);
    setRotation(rotation() + _spin);
}
