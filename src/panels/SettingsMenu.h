#pragma once

#include "panels/Panel.h"

// The two volumes and the colour of blood; every change is applied and saved at once. It brings its own dark screen and
// ends with EVENT_EXIT_SETTINGS.
class SettingsMenu : public Panel {
public:
    SettingsMenu();

private:
    void _init() override;
    TextField* _addVolumeRow(Point origin, std::string_view label, void (*decrease)(), void (*increase)());
    void _addBloodRow(Point origin);
    void _addRowLabel(Point origin, std::string_view label, std::string_view font);
    void _addRowButton(Point corner, std::string_view icon, Action onClick);
    void _changeVolume(void (*change)());
    void _toggleBlood();
    void _showValues();

    TextField* _sfxValue = nullptr;
    TextField* _musicValue = nullptr;
    TextField* _bloodValue = nullptr;
};
