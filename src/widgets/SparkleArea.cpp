/*
 * Keeps a rectangle filled with short-lived star clips. _init fetches the pictures that
 * _addSparkle needs, and updateSparkle then adds at most one star a call. `_sparkles` lists clips
 * that are also children, so a star must leave both together.
 */
#include "widgets/SparkleArea.h"

#include "data/Draws.h"
#include "data/Maths.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"

namespace {

constexpr int STAR_SIZES = 5;
constexpr int SPARKLE_FPS = 10;
constexpr int AREA_PER_SPARKLE = 200; // Square pixels, at a density of 1.

} // namespace

SparkleArea::SparkleArea(double width, double height, double density, std::string_view colour)
    : _width(toInt(width)), _height(toInt(height)), _colour(colour) {
    // An area of 100 by 50 has room for 25 stars, and a density of 2 allows 50. Below 200 square
    // pixels the division gives 0, whatever the density.
    const int room = _width * _height / AREA_PER_SPARKLE;
    _maximum = toInt(room * density);
    setTouchable(false);
}

void SparkleArea::updateSparkle(bool active) {
    if (active && std::ssize(_sparkles) < _maximum)
        _addSparkle();
    // A star that finishes in the loop below stays until the next call.
    _checkForDeadSparkles();
    for (Clip* sparkle : _sparkles)
        sparkle->advanceTime(Global::TIMEDELTA);
}

void SparkleArea::_init() {
    _stars = AssetStore::get().sequence("game/blessing-star", 1, STAR_SIZES, "-" + _colour);
}

Rect SparkleArea::_boundsUnder(const Transform& transform) const {
    return transform.apply(Rect::between(0, 0, _width, _height));
}

void SparkleArea::_addSparkle() {
    // A star swells to one of the four bigger sizes and shrinks back.
    const auto peak = _stars.end() - Global::randomNumber(1, STAR_SIZES - 1);
    // The frames run up to and including the peak; the reversed part starts just below it, so the
    // peak is not doubled. With a peak of size 3 they are 1, 2, 3, 2, 1.
    Clip::Frames frames(_stars.begin(), peak + 1);
    frames.insert(frames.end(), std::make_reverse_iterator(peak), _stars.rend());

    auto* sparkle = add<Clip>(std::move(frames), SPARKLE_FPS);
    sparkle->setLoop(false);
    sparkle->centrePivot();
    sparkle->setPosition(drawPointIn({0, 0, _width, _height}));
    _sparkles.push_back(sparkle);
}

void SparkleArea::_checkForDeadSparkles() {
    std::erase_if(_sparkles, [this](Clip* sparkle) {
        const bool finished = sparkle->isComplete();
        if (finished)
            removeChild(sparkle);
        return finished;
    });
}
