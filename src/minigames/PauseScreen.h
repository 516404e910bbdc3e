#pragma once

#include "panels/Panel.h"

// The notice over a paused minigame. It sends EVENT_EXIT_MENU when it is closed.
class PauseScreen : public Panel {
public:
    PauseScreen();

private:
    void _init() override;
};
