/*
 * Finds the whole-pixel position that centres a size in a room or on the stage. The functions that
 * move an object use its size at the time of the call, so a later change of size needs another
 * call.
 */
#pragma once

#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/display/DisplayObject.h"

// Centring on whole pixels, for objects whose origin is their top-left corner.

inline double centredIn(double room, double size) {
    // Cut towards zero: a size of 15 in a room of 10 gives -2.
    return std::trunc((room - size) / 2);
}

inline Rect middleOfStage(double width, double height) {
    return {centredIn(Global::stageW(), width), centredIn(Global::STAGEH, height), width, height};
}

inline void centreIn(DisplayObject& object, const Rect& room) {
    object.setPosition(room.x + centredIn(room.width, object.width()),
                       room.y + centredIn(room.height, object.height()));
}

inline void centreAcrossStage(DisplayObject& object) {
    object.setX(centredIn(Global::stageW(), object.width()));
}

inline void centreOnStage(DisplayObject& object) {
    centreAcrossStage(object);
    object.setY(centredIn(Global::STAGEH, object.height()));
}
