#pragma once

#include "data/Layout.h"
#include "data/Tuning.h"
#include "engine/display/DisplayObject.h"

// Centring on whole pixels, for objects whose origin is their top-left corner.

inline double centredIn(double room, double size) {
    return std::trunc((room - size) / 2);
}

inline void centreAcrossStage(DisplayObject& object) {
    object.setX(centredIn(Global::stageW(), object.width()));
}

inline void centreOnStage(DisplayObject& object) {
    centreAcrossStage(object);
    object.setY(centredIn(Global::STAGEH, object.height()));
}
