#pragma once

#include "panels/Panel.h"

class Quad;
class ScrollList;

// Every medal of one group, two tiles to a row, in a list that scrolls when it is taller than its window. It ends with
// EVENT_EXIT_MEDALSSCREEN.
class MedalsScreen : public Panel {
public:
    MedalsScreen(std::string_view groupID, std::string_view groupName);

    void updateMedalsScreen();

private:
    void _init() override;
    void _setControls(bool on) override;
    void _addList(const Rect& well);
    void _addSideBar(const Rect& well);
    std::string _infoLine() const;

    std::string _groupID;
    std::string _groupName;
    ScrollList* _list = nullptr;
    int _originallySecretMedals = 0;
    int _unlockedSecretMedals = 0;

    Quad* _marker = nullptr;
    double _markerTop = 0;
    double _markerTravel = 0;
};
