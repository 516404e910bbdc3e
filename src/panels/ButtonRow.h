#pragma once

#include "widgets/PixelButton.h"
#include "widgets/Placing.h"

// Sets buttons of one size side by side in the middle of the stage.
inline void layOutRow(const std::vector<PixelButton*>& buttons, double top, int gap) {
    const int pitch = buttons.front()->imgWidth() + gap;
    double left = centredIn(Global::stageW(), static_cast<int>(buttons.size()) * pitch - gap);
    for (PixelButton* button : buttons) {
        button->setPosition(left, top);
        left += pitch;
    }
}
