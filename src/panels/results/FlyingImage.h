#pragma once

#include "engine/display/Image.h"
#include "panels/results/LeftOvers.h"

// A coin or a flag on its way from its counter to the score, standing for `value` of them. Its owner moves it.
class FlyingImage : public Image {
public:
    FlyingImage(LeftOvers::Kind kind, int value) : Image(LeftOvers::textureOf(kind)), _kind(kind), _value(value) {
        centrePivot();
        setScale(2);
        setTouchable(false);
    }

    LeftOvers::Kind imagetype() const { return _kind; }
    int value() const { return _value; }

private:
    LeftOvers::Kind _kind;
    int _value;
};
