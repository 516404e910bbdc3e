#pragma once

#include "engine/display/Sprite.h"

class Quad;

// The framed patch in which a rock may be let go: green while a drop is possible, red while it is not.
class CastleTopDropArea : public Sprite {
public:
    CastleTopDropArea(double width, double height);

    void setReady(bool ready);

private:
    void _init() override;

    int _width;
    int _height;
    Quad* _fill = nullptr;
    std::vector<Quad*> _borders;
};
