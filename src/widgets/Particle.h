#pragma once

#include "engine/display/Image.h"

// The picture of one piece of debris, blood or wreckage, centred on its position. Its owner moves it. Being smoothed,
// particles draw cheaply only when they are kept together in a layer of their own.
class Particle : public Image {
public:
    // One of Global::PARTICLE_*, and its side in pixels.
    Particle(std::string_view type, int size);
};
