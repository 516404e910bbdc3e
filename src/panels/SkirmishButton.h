#pragma once

#include "widgets/PixelButton.h"

#include <string>

// A wide button that names a skirmish mode and the player's best time in it. A click sends the bubbling
// EVENT_SKIRMISHBUTTON_CLICK.
class SkirmishButton : public PixelButton {
public:
    explicit SkirmishButton(std::string_view modeID) : PixelButton("button-skirmish"), _id(modeID) {}

    const std::string& modeID() const { return _id; }

private:
    void _init() override;

    std::string _id;
};
