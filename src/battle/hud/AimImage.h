#pragma once

#include "engine/display/Sprite.h"

// The marker under the finger on the castle top, which shows whether letting go would drop a rock.
class AimImage : public Sprite {
public:
    void setReady(bool ready);

private:
    void _init() override;
    DisplayObject* _addMarker(std::string_view textureName);

    DisplayObject* _aimImageReady = nullptr;
    DisplayObject* _aimImageNotReady = nullptr;
};
