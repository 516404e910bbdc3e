#pragma once

#include "data/Layout.h"
#include "data/Tuning.h"
#include "widgets/PixelButton.h"

// The button in the stage's bottom right corner that leads on to the next screen.
class ContinueButton : public PixelButton {
public:
    explicit ContinueButton(int margin = 5) : PixelButton("button") {
        setIcon("continue");
        setPosition(Global::stageW() - imgWidth() - margin, Global::STAGEH - imgHeight() - margin);
    }
};
