#pragma once

#include "widgets/Placing.h"

// Rows of square icons, centred on the stage as if every row were full.
struct IconGrid {
    static constexpr int ICON_SIZE = 50;
    static constexpr int GAP = 5;
    static constexpr int PITCH = ICON_SIZE + GAP;

    int columns;
    double top;

    // Icons count from 0.
    Point placeOf(int index) const {
        const double left = centredIn(Global::stageW(), columns * PITCH - GAP);
        return {left + index % columns * PITCH, top + index / columns * PITCH};
    }

    // The box around that many icons.
    Rect areaOf(int count) const {
        const int rows = (count + columns - 1) / columns;
        const Point corner = placeOf(0);
        return {corner.x, corner.y, std::min(count, columns) * PITCH - GAP, rows * PITCH - GAP};
    }
};
