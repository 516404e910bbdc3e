#pragma once

#include "data/ScreenWords.h"
#include "panels/Panel.h"

// The results screen. It brings its own dark screen and ends with EVENT_EXIT_MENU.
class GameOverMenu : public Panel {
public:
    GameOverMenu(bool passed, int score, int flagsAtStart, int flagsLost, int coins, int seconds,
                 std::string_view gameMode, bool isReplay);

    void updateGameOverMenu();
    std::string_view nextAction() const { return _nextAction; }

private:
    std::string_view _nextAction = Global::NEXTACTION_RESUME;
};
