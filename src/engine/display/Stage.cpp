/*
 * Sends touches and frame events into the display tree and starts its drawing. When a finger
 * begins, the chain from the object it hits up to the stage is stored under its id, and later
 * phases go to the nearest link still there, with no new hit test. Objects that listeners remove
 * are released once the event has been sent.
 */
#include "engine/display/Stage.h"

#include "engine/display/DrawList.h"

Stage::Stage(int width, int height) : _area{0, 0, width, height} {
    _stage = this;
}

Stage::~Stage() {
    removeChildren();
    releaseRemoved();
}

void Stage::advanceFrame() {
    dispatchEventWith(Event::ENTER_FRAME);
    releaseRemoved();
}

void Stage::touch(const Touch& touch) {
    _lastTouch = touch.position;
    if (touch.phase == TouchPhase::Began)
        _fingers[touch.id] = _gripAt(touch.position);
    const auto finger = _fingers.find(touch.id);
    if (finger == _fingers.end())
        return;

    const Grip& grip = finger->second;
    const auto nearest = std::find_if(grip.begin(), grip.end(), [](const auto& held) { return held.get(); });
    DisplayObject* target = nearest == grip.end() ? nullptr : nearest->get();
    // The target was copied out above, because erasing the entry also ends the grip it was read
    // from.
    if (touch.phase == TouchPhase::Ended)
        _fingers.erase(finger);
    if (target)
        target->dispatchEventWith(Event::TOUCH, BUBBLES, touch);
    releaseRemoved();
}

void Stage::render(DrawList& list, int pixelScale) const {
    list.begin(_area, pixelScale, _colour);
    draw(list, {});
}

Stage::Grip Stage::_gripAt(Point position) {
    Grip grip;
    if (!_area.contains(position))
        return grip;
    DisplayObject* hit = hitTest(position);
    for (DisplayObject* held = hit ? hit : this; held; held = held->parent())
        grip.emplace_back(held);
    return grip;
}
