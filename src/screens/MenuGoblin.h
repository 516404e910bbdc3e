#pragma once

#include "engine/display/Sprite.h"

class Clip;

// A goblin who strolls across the main menu from one side or the other, each at a pace of his own, and does no harm.
class MenuGoblin : public Sprite {
public:
    explicit MenuGoblin(std::string_view type);

    // Once a frame.
    void updateGoblin();
    // He has walked off the far side.
    bool readyForRemoval() const;

private:
    // Pixels a frame; negative is leftward.
    double _speed;
    Clip* _walk;
};
