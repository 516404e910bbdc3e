#pragma once

#include "engine/display/Sprite.h"

// A spinning star thrown up in celebration, which falls until its owner takes it away.
class SimpleParticle : public Sprite {
public:
    static constexpr std::string_view STAR = "star";
    static constexpr std::string_view STAR_TWO = "startwo";

    // Each range holds the lowest and the highest starting velocity, in pixels a frame.
    SimpleParticle(std::string_view type, double x, double y, Point xRange, Point yRange);

    void updateParticle();

private:
    void _init() override;

    bool _isStar;
    Point _xRange;
    Point _yRange;
    Point _velocity;
    double _drag = 1;
    double _spin = 0; // Radians a frame.
};
