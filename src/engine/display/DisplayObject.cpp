/*
 * Folds position, pivot, scale and rotation into one transform, which drawing applies on the way
 * down and hit testing undoes. draw combines the parent's state with the object's own, while
 * hitTest carries the point into local coordinates. Both then leave the rest to a virtual method,
 * so that a container can pass the work on to its children.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/DrawList.h"
#include "engine/display/Sprite.h"

void DisplayObject::centrePivot() {
    const Rect box = localBounds();
    setPivot(std::trunc(box.width / 2), std::trunc(box.height / 2));
}

void DisplayObject::setWidth(double wanted) {
    // Measured at scale 1, so the earlier scale has no influence. An object with no natural width
    // stays at 1.
    _scale.x = 1;
    if (const double natural = width(); natural != 0)
        _scale.x = wanted / natural;
}

void DisplayObject::setHeight(double wanted) {
    _scale.y = 1;
    if (const double natural = height(); natural != 0)
        _scale.y = wanted / natural;
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!_visible || !_touchable)
        return nullptr;
    const Point local = _transform().undo(inParent);
    return _mask && !_mask->contains(local) ? nullptr : _hitTestContent(local);
}

DisplayObject* DisplayObject::_hitTestContent(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::draw(DrawList& list, const DrawState& parentState) const {
    if (!_visible || _alpha == 0)
        return;
    DrawState state{parentState.transform * _transform(), parentState.alpha * _alpha,
                    parentState.brightness + _brightness, parentState.clip};
    if (_mask) {
        // The clip is an upright stage box: a turned mask clips to the box around it. With no clip
        // from above, the visible area is the starting point.
        state.clip = state.transform.apply(*_mask).intersected(state.clip.value_or(list.visible()));
        if (state.clip->isEmpty())
            return;
    }
    _drawContent(list, state);
}

void DisplayObject::_enterStage(Stage& stage) {
    _stage = &stage;
    _init();
}

void DisplayObject::_leaveForGood() {
    _stage = nullptr;
    _retire();
}

EventDispatcher* DisplayObject::_bubbleTarget() const {
    return _parent;
}

Transform DisplayObject::_transform() const {
    Transform transform{_scale.x, 0, 0, _scale.y};
    if (_rotation != 0) {
        const double cos = std::cos(_rotation), sin = std::sin(_rotation);
        transform = {cos * _scale.x, sin * _scale.x, -sin * _scale.y, cos * _scale.y};
    }
    // Puts the pivot on the position; tx and ty are still 0 here. With pivot (10, 0), scale 2 and
    // position (100, 50) the origin is (80, 50), and local (10, 0) lands on (100, 50) again.
    const Point origin = _position - transform.apply(_pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform DisplayObject::_transformToStage() const {
    // The parent stands on the left because the right-hand transform is applied first.
    return _parent ? _parent->_transformToStage() * _transform() : _transform();
}
