#pragma once

#include "panels/Panel.h"

class MedalsScreen;

// The groups of medals, each a button that opens its list. The host darkens the screen and updates the panel every
// frame; it ends with EVENT_EXIT_MEDALSMENU.
class MedalsMenu : public Panel {
public:
    MedalsMenu();

    void updateMedalsMenu();

private:
    void _init() override;
    void _onGroupClick(Event& event);

    Handle<MedalsScreen> _medalsScreen;
};
