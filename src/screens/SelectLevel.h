#pragma once

#include "data/ScreenWords.h"
#include "widgets/Controls.h"
#include "widgets/PanelHost.h"
#include "widgets/Section.h"

class LevelIcon;
class ScrollList;

// The grid of passed levels, from which the player picks one to play again. It changes nothing that is saved.
class SelectLevel : public Section {
public:
    SelectLevel();

    // NEXTACTION_SELECTLEVEL once a level has been confirmed.
    std::string_view nextAction() const { return _nextAction; }
    // The level last asked about.
    int selectedLevel() const { return _selectedLevel; }

private:
    void _build() override;
    void _main() override;
    void _addLevels();
    void _addTopBar();

    void _addControls();
    void _removeControls();
    void _onLevelClick(Event& event);
    void _close();

    std::string_view _nextAction = Global::NEXTACTION_RESUME;
    int _selectedLevel = 0;

    Controls _controls;
    PanelHost _panels{*this, _tweens};
    ScrollList* _list = nullptr;
    std::vector<LevelIcon*> _levelIconList;
};
