#pragma once

#include "data/ScreenWords.h"
#include "panels/Panel.h"

// The pause menu. It brings its own dark screen, ends with EVENT_EXIT_MENU, and leaves acting on the choice to the
// battle.
class SystemMenu : public Panel {
public:
    SystemMenu(std::string_view gameMode, int secondsElapsed, bool isReplay);

    void updateSystemMenu();
    std::string_view nextAction() const { return _nextAction; }

private:
    std::string_view _nextAction = Global::NEXTACTION_RESUME;
};
