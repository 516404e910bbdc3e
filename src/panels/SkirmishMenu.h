#pragma once

#include "data/ScreenWords.h"
#include "panels/Panel.h"

// The skirmish modes that the player has unlocked. The host darkens the screen; the panel ends with
// EVENT_EXIT_SKIRMISH.
class SkirmishMenu : public Panel {
public:
    SkirmishMenu();

    // NEXTACTION_SKIRMISH once a mode has been confirmed.
    std::string_view nextAction() const { return _nextAction; }
    const std::string& skirmishMode() const { return _skirmishMode; }

private:
    void _init() override;
    void _onModeClick(Event& event);

    std::string_view _nextAction = Global::NEXTACTION_RESUME;
    std::string _skirmishMode;
};
