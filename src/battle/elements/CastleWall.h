#pragma once

#include "engine/display/Sprite.h"

// The wall between the two towers, lit to suit the sky. It places itself, once Global::castleWallWidth is set.
class CastleWall : public Sprite {
public:
    // `imageName` is what the names of the tiles begin with.
    CastleWall(std::string_view imageName, double brightness, Colour highlightColour);

private:
    void _init() override;

    std::string _imageName;
    double _stoneBrightness;
    Colour _highlightColour;
};
