#include "widgets/ScrollList.h"

#include "engine/core/Numbers.h"
#include "engine/display/Touch.h"
#include "widgets/Builders.h"

namespace {
constexpr int FLING_THRESHOLD = 2;      // A last stretch of no more pixels than this is a finger coming to rest.
constexpr double FLING_FRICTION = 0.25; // Pixels a frame, each frame.
constexpr double TAP_SLACK = 4;         // Pixels that a finger or a mouse may slip while it taps.
} // namespace

ScrollList::ScrollList(const Rect& window, Fling fling) : _fling(fling) {
    setMask(window);
    // Takes the touches that fall between the items.
    addQuad(*this, window)->setAlpha(0);
    _content = add<Sprite>();
}

void ScrollList::setDragBand(double top, double bottom) {
    _bandTop = top;
    _bandBottom = bottom;
}

void ScrollList::enableControls() {
    addEventListener(Event::TOUCH, this, &ScrollList::_onTouch);
}

void ScrollList::disableControls() {
    removeEventListener(Event::TOUCH, this);
    _finger.reset();
}

void ScrollList::update() {
    if (_speed == 0)
        return;
    _moveBy(_speed);
    const bool atEnd = scrolled() == (_speed < 0 ? _travel : 0);
    _speed = atEnd ? 0 : std::copysign(std::max(std::abs(_speed) - FLING_FRICTION, 0.0), _speed);
}

void ScrollList::_onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const double y = touch.locationIn(*this).y;
        if (y <= _bandTop || y >= _bandBottom)
            return;
        // The newest finger takes the list over, so that two never pull it between them.
        _finger = touch.id;
        _lastY = toInt(touch.position.y);
        _touchDown = touch.position;
        _moved = _dragged = false;
        _speed = 0;
        return;
    }
    if (_finger != touch.id)
        return;

    // Both ends are cut alike, or a drag upward would lose a pixel with every move.
    const int stretch = toInt(touch.position.y) - _lastY;
    if (touch.phase == TouchPhase::Moved) {
        _lastY += stretch;
        _lastMove = stretch;
        _moved = true;
        _dragged = _dragged || (touch.position - _touchDown).length() > TAP_SLACK;
        _moveBy(stretch);
        return;
    }
    _finger.reset();
    const int speed = _fling == Fling::FromLastMove ? _lastMove : stretch;
    if (_moved && std::abs(speed) > FLING_THRESHOLD)
        _speed = speed;
}

void ScrollList::_moveBy(double pixels) {
    _content->setY(std::clamp(_content->y() + pixels, -_travel, 0.0));
}
