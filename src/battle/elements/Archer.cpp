/*
 * Follows a drag from press to release, and only while he is charged. _aim() turns the figure with
 * the finger, _setDrawn() switches between the resting and drawn looks, and _release() puts him
 * back to rest before it decides whether to fire. Angles are measured from the pivot to the
 * finger, and a half turn is added to get the way the arrow flies.
 */
#include "battle/elements/Archer.h"

#include "data/Events.h"
#include "data/InitData.h"
#include "engine/core/Numbers.h"
#include "engine/display/Touch.h"
#include "services/Audio.h"
#include "widgets/AimDots.h"

namespace {

// The point about which he turns: on the post, and in his own pictures.
constexpr Point PIVOT{20, 18};
constexpr Point FIGURE_PIVOT{8, 16};
constexpr int FIRE_POINT_RADIUS = 25;

constexpr int DRAWN_FRAME = 0;

constexpr int BAR_INSET = 5;
constexpr int BAR_HEIGHT = 2;
constexpr int BAR_ABOVE_FOOT = 22;

constexpr int DOTS = 10;
// The dots spread by a step for each so many pixels of pull, up to the longest pull.
constexpr int DOT_SPREAD_STEP = 2;
constexpr int PULL_PER_STEP = 11;
constexpr int LONGEST_PULL = 90;

} // namespace

Archer::Archer(std::string_view castleType, bool rightSide)
    : Defender(Global::archerRow(), rightSide), _castleType(castleType) {}

void Archer::_init() {
    _addPost("environments/" + _castleType + "-archer-bg", "weapons/archer-friendly", RESTING_FRAME);
    _figure().setPivot(FIGURE_PIVOT.x, FIGURE_PIVOT.y);
    _figure().setPosition(PIVOT);

    // Measured before the bar and the dots are added, so that they cannot stretch it.
    const Rect post = localBounds();
    _addChargeBar({BAR_INSET, post.height - BAR_ABOVE_FOOT, post.width - 2 * BAR_INSET, BAR_HEIGHT});

    _dots = add<AimDots>(DOTS);
    _dots->setPosition(PIVOT);
    _dots->setTouchable(false);

    _addSparkleArea(post);
    _letGo();
}

void Archer::_onTouch(const Touch& touch) {
    if (!_isCharged())
        return;
    switch (touch.phase) {
    case TouchPhase::Began:
        if (touch.isInside(*this)) {
            _pulling = true;
            _aim(touch);
        }
        break;
    case TouchPhase::Moved: _aim(touch); break;
    case TouchPhase::Ended: _release(touch); break;
    }
}

void Archer::_letGo() {
    _pulling = false;
    _setDrawn(false);
    _figure().setRotation(rightSide() ? 0 : HALF_TURN);
}

double Archer::_pullAngle(const Touch& touch) const {
    return (touch.locationIn(*this) - PIVOT).angle();
}

void Archer::_aim(const Touch& touch) {
    const double angle = _pullAngle(touch);
    _figure().setRotation(angle);
    // A finger that came down before he was charged turns him, but draws no bow and shows no dots.
    if (!_pulling)
        return;
    _setDrawn(!touch.isInside(*this));

    const int pull = std::min(wholeDistance(PIVOT, touch.locationIn(*this)), LONGEST_PULL);
    // Whole steps only: a pull of 30 gives 30 / 11 = 2 steps and a spread of 4, and the longest,
    // 90, gives 8 steps and 16.
    _dots->point(angle + HALF_TURN, pull / PULL_PER_STEP * DOT_SPREAD_STEP);
}

void Archer::_setDrawn(bool drawn) {
    // Comes before the test below because the first call, from _init(), finds `_drawn` already
    // false and must still hide the dots. The rest waits for a change, so the sound plays once for
    // each draw.
    _dots->setVisible(drawn);
    if (drawn == _drawn)
        return;
    _drawn = drawn;
    _pose(drawn ? DRAWN_FRAME : RESTING_FRAME);
    if (drawn)
        Audio::playSFX(Audio::SFX_ARCHERPULLBACK);
}

void Archer::_release(const Touch& touch) {
    _letGo();
    if (touch.isInside(*this))
        return;
    const double angle = _pullAngle(touch) + HALF_TURN;
    _fire(Global::EVENT_FIRE_ARCHER,
          FireArcherData{angle, position() + PIVOT + Point::towards(angle) * FIRE_POINT_RADIUS});
}
