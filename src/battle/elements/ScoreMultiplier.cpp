/*
 * Floats a short text upward from a goblin while it fades and changes colour, all driven by one
 * age counter. After 90 updates it is inactive and further updates change nothing.
 */
#include "battle/elements/ScoreMultiplier.h"

#include "data/Draws.h"
#include "data/ScreenWords.h"
#include "engine/core/Numbers.h"
#include "engine/display/TextField.h"

namespace {

constexpr Point OFFSET{5, -12}; // From the goblin.
constexpr Point FIELD_SIZE{30, 18};
constexpr int LIFE = 90;
constexpr double RISE = 0.5; // Pixels a frame.
constexpr int COLOUR_PERIOD = 5;
constexpr Colour COLOURS[] = {0xFFFFFF, 0xAAFFEE, 0xCC44CC, 0xEEEE77, 0xFF7777, 0xAAFF66, 0x0088FF, 0xBBBBBB};

} // namespace

ScoreMultiplier::ScoreMultiplier(double x, double y, int multiplier)
    : _multiplier(multiplier), _startY(toInt(y + OFFSET.y)) {
    setPosition(toInt(x + OFFSET.x), _startY);
    setTouchable(false);
}

bool ScoreMultiplier::isActive() const {
    return _age < LIFE;
}

void ScoreMultiplier::updateSM() {
    if (!isActive())
        return;
    ++_age;
    // Worked out from the start each time, so rounding never adds up. At age 30 the text is 15
    // pixels up with an alpha of about 0.67; at 90 it is 45 up and invisible, just as isActive()
    // turns false.
    setY(toInt(_startY - _age * RISE));
    setAlpha(1 - static_cast<double>(_age) / LIFE);
    if (_age % COLOUR_PERIOD == 0)
        _pickColour();
}

void ScoreMultiplier::_init() {
    _text = add<TextField>(FIELD_SIZE.x, FIELD_SIZE.y, "x" + std::to_string(_multiplier), Global::C64FONT);
    _text->setAlign(HAlign::Left, VAlign::Top);
    _pickColour();
}

void ScoreMultiplier::_pickColour() {
    // Drawn afresh each time, so the same colour may come up twice running.
    _text->setColour(drawFrom(COLOURS));
}
