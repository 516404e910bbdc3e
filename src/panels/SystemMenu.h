#pragma once

#include "data/ScreenWords.h"
#include "panels/Panel.h"

class MedalsMenu;

// The pause menu: what is being played and for how long, the ways out of the battle, and the panels that the main menu
// also offers. It brings its own dark screen, ends with EVENT_EXIT_MENU, and leaves acting on the choice to the battle.
class SystemMenu : public Panel {
public:
    SystemMenu(std::string_view gameMode, int secondsElapsed, bool isReplay);

    void updateSystemMenu();
    std::string_view nextAction() const { return _nextAction; }

private:
    void _init() override;
    std::string _modeLine() const;
    std::string _timeLines() const;
    std::vector<PixelButton*> _addWaysOut();
    std::vector<PixelButton*> _addPanelButtons();
    PixelButton* _addWayOut(std::string_view icon, std::string_view question, std::string_view action);

    template <class Other, class... Arguments>
    Other* _openPanel(Arguments... arguments);

    std::string _gameMode;
    int _secondsElapsed;
    bool _isReplay;
    std::string_view _nextAction = Global::NEXTACTION_RESUME;
    Handle<MedalsMenu> _medalsMenu;
};
