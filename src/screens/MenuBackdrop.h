#pragma once

#include "engine/display/Sprite.h"

class MenuGoblin;

// The castle at daybreak behind the main menu, with a goblin wandering past every few seconds.
class MenuBackdrop : public Sprite {
public:
    MenuBackdrop();

    // Once a frame.
    void update();

private:
    void _updateGoblins();
    void _resetGoblinTimer();

    std::vector<Handle<MenuGoblin>> _goblinList;
    // Frames until the next goblin.
    int _goblinTimer = 0;
};
