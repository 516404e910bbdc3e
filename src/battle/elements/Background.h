#pragma once

#include "engine/display/Sprite.h"

class NightSky;
struct SkyProfile;

// All that lies behind the castle: the sky with its stars and moon, the land on either side, and the floor.
class Background : public Sprite {
public:
    Background(std::string_view castleType, std::string_view bgImageName);

    void updateBackground();

private:
    void _init() override;
    void _addSky();
    void _addTiles(const std::string& textureName, int y);
    void _addSilhouettes(std::string_view depth, Colour tint, int pieces);

    std::string _castleType;
    std::string _bgImageName;
    // None by day.
    NightSky* _nightSky = nullptr;
};
