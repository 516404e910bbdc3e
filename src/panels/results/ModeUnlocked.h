#pragma once

#include "engine/display/Sprite.h"

#include <string>

// The notice that a win has opened a skirmish mode. It waits just below the stage for its owner to raise it.
class ModeUnlocked : public Sprite {
public:
    explicit ModeUnlocked(std::string_view modeID) : _modeID(modeID) {}

private:
    void _init() override;

    std::string _modeID;
};
