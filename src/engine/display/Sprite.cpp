/*
 * Owns children in drawing order and searches them backwards for touches, so the topmost wins. A
 * child comes in through _adopt, which starts it at once if the sprite is on the stage, and goes
 * out through _disown, which ends its life but parks it in a list shared by all sprites. Its
 * memory goes only in releaseRemoved, so a child may be removed while its own code is running.
 */
#include "engine/display/Sprite.h"

#include <utility>

namespace {
Sprite::Children removed;
} // namespace

void Sprite::_adopt(std::unique_ptr<DisplayObject> child, int index) {
    DisplayObject& added = *child;
    added._parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    // Comes last, because the child's _init may look up its parent or remove itself.
    if (_stage)
        added._enterStage(*_stage);
}

void Sprite::removeChild(DisplayObject* child) {
    const int index = childIndex(child);
    if (index < 0)
        return;
    _disown(std::move(_children[index]));
    _children.erase(_children.begin() + index);
}

// Children that go leave null slots until the final sweep, so `goes` must not change this sprite's
// children.
void Sprite::removeChildrenIf(const std::function<bool(DisplayObject&)>& goes) {
    for (auto& child : _children)
        if (goes(*child))
            _disown(std::move(child));
    std::erase(_children, nullptr);
}

void Sprite::_disown(std::unique_ptr<DisplayObject> child) {
    child->_parent = nullptr;
    child->_leaveForGood();
    removed.push_back(std::move(child));
}

void Sprite::removeChildren() {
    while (!_children.empty())
        removeChild(_children.back().get());
}

int Sprite::childIndex(const DisplayObject* child) const {
    int index = numChildren() - 1;
    while (index >= 0 && _children[index].get() != child)
        --index;
    return index;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0)
        return;
    auto moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index counts places after the child has been taken out: moving A to 2 in A, B, C gives
    // B, C, A.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Sprite::releaseRemoved() {
    // A destructor may remove still more.
    while (!removed.empty())
        std::exchange(removed, {}).clear();
}

Rect Sprite::_boundsUnder(const Transform& transform) const {
    // Starting with no box, not an empty one, keeps the sprite's origin from stretching the union.
    std::optional<Rect> box;
    for (const auto& child : _children) {
        const Rect childBox = child->_boundsUnder(transform * child->_transform());
        box = box ? box->united(childBox) : childBox;
    }
    return box.value_or(Rect{transform.tx, transform.ty, 0, 0});
}

void Sprite::_drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& child : _children)
        child->draw(list, state);
}

DisplayObject* Sprite::_hitTestContent(Point local) {
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(local))
            return hit;
    // The sprite has no area of its own, so a touch that meets no child passes through it.
    return nullptr;
}

void Sprite::_enterStage(Stage& stage) {
    // Set before the children start, so that anything added meanwhile is started by _adopt.
    _stage = &stage;
    // Children given before now are built first, so that `_init` finds them complete.
    std::vector<DisplayObject*> waiting;
    // A copy, since a child's _init may add or remove siblings. Added ones have been started
    // already; removed ones are still in memory but no longer alive, and are skipped.
    for (const auto& child : _children)
        waiting.push_back(child.get());
    for (DisplayObject* child : waiting)
        if (child->isAlive())
            child->_enterStage(stage);
    // A child's _init may have removed this sprite.
    if (isAlive())
        _init();
}

void Sprite::_leaveForGood() {
    DisplayObject::_leaveForGood();
    // The children stay in the list and are freed together with this sprite; only their lives end
    // now.
    for (const auto& child : _children)
        child->_leaveForGood();
}
