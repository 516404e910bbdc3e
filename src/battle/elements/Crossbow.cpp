/*
 * Builds a post with a crossbow that fires when a touch ends on it while it is charged.
 */
#include "battle/elements/Crossbow.h"

#include "data/EventNames.h"
#include "data/InitData.h"
#include "data/Maths.h"
#include "engine/display/Touch.h"

namespace {

constexpr int LOADED_FRAME = 0;
constexpr Rect CHARGE_BAR{7, 19, 28, 2};

} // namespace

Crossbow::Crossbow(int id, std::string_view castleType, bool rightSide)
    : Defender(Global::crossbowRow(), rightSide), _id(id), _castleType(castleType) {}

void Crossbow::_init() {
    _addPost("environments/" + _castleType + "-crossbow" + std::to_string(_id) + "-bg", "weapons/crossbow",
             LOADED_FRAME);
    if (!Global::isOddNumber(_id)) {
        // The flip turns the picture about its left edge, so it is first moved right by its width;
        // one 30 wide then still covers 0 to 30.
        _figure().setX(_figure().width());
        _figure().setScaleX(-1);
    }
    _addChargeBar(CHARGE_BAR);
    _addSparkleArea(_figure().localBounds());
}

void Crossbow::_onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && touch.isInside(*this) && _isCharged())
        _fire(Global::EVENT_FIRE_CROSSBOW);
}
