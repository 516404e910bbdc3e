#pragma once

#include "panels/Panel.h"

class PictureShow;

// A card that teaches one thing over the paused battle, with a heading and a little show of pictures. It brings its own
// dark screen and ends with EVENT_EXIT_TUTORIAL.
class Tutorial : public Panel {
public:
    Tutorial(std::string_view id, std::string_view gameMode);

    void updateTutorial();

private:
    void _init() override;
    TextField* _addHeading(Point corner, Colour colour);

    std::string _id;
    std::string _gameMode;
    PictureShow* _show = nullptr;
    TextField* _heading = nullptr;
    TextField* _headingShadow = nullptr;
};
