#pragma once

#include "engine/display/Sprite.h"

// One picture of "environments/", repeated across the stage.
class RepeatingBackground : public Sprite {
public:
    explicit RepeatingBackground(std::string_view name);
};
