#pragma once

#include "engine/display/Sprite.h"

class PixelButton;

// A passed level on the replay screen: its number over the one to three shields that the player earned there. Its
// click goes up as EVENT_LEVELICON_CLICK.
class LevelIcon : public Sprite {
public:
    LevelIcon(int chapter, int level);

    int level() const { return _level; }

    // Controls start on. Without them, all but the button itself is half transparent.
    void addControls();
    void removeControls();

private:
    void _addShields(int rating);

    int _level;
    PixelButton* _button;
    Sprite* _markings;
};
