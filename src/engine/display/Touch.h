#pragma once

#include "engine/display/DisplayObject.h"

enum class TouchPhase { Began, Moved, Ended };

// One phase of one finger: the payload of Event::TOUCH. All of a finger's phases go to the object on which it began,
// wherever the finger is by then.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    // On the stage.
    Point position;

    Point locationIn(const DisplayObject& object) const { return object.globalToLocal(position); }
    // Strictly within the object's own width and height, as buttons count it.
    bool isInside(const DisplayObject& object) const {
        const Rect box = object.localBounds();
        return Rect{0, 0, box.width, box.height}.strictlyContains(locationIn(object));
    }
};
