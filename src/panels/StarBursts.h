#pragma once

#include "panels/SimpleParticle.h"

// Bursts of stars over a screen: throws them, moves them, and clears away those that have fallen off the stage.
class StarBursts {
public:
    // Each star goes on top of whatever `layer` holds.
    explicit StarBursts(Sprite& layer) : _layer(layer) {}

    void burst(std::string_view type, int count, const Rect& area);
    void update();

private:
    Sprite& _layer;
    std::vector<Handle<SimpleParticle>> _stars;
};
