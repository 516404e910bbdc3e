#pragma once

#include "panels/Panel.h"

// The card that explains a minigame before it starts. It is as high as its text, waits below the stage for its game to
// raise it, and sends EVENT_EXIT_INSTRUCTIONS when it is closed.
class Instructions : public Panel {
public:
    Instructions(std::string_view text, int width);

private:
    void _init() override;

    std::string _text;
    int _xWidth;
};
