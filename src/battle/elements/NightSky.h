#pragma once

#include "engine/display/Sprite.h"

class Quad;
struct SkyProfile;

// The stars and the moon. Each castle has its own constellations, and the moon waxes, wanes and crosses the sky as the
// campaign goes on.
class NightSky : public Sprite {
public:
    NightSky(const SkyProfile& sky, int seed, int level);

    void twinkle();

private:
    void _init() override;
    std::vector<Quad*> _addStars(int spacing, Colour colour, Point moon);
    int _nextStarHeight();

    const SkyProfile& _sky;
    std::uint64_t _seed;
    int _level;
    std::vector<Quad*> _brightStars;
};
