/*
 * Keeps the film, the software renderer on it and the game's renderer, declared in this order
 * because each is built from the one before.
 */
#pragma once

#include "desktop/SdlRenderer.h"
#include "engine/display/Stage.h"

// The game's renderer, drawing into memory.
class Camera {
public:
    Camera(const Rect& area, int scale);

    int scale() const { return _scale; }
    void shoot(const Stage& stage);
    Colour pixel(int x, int y) const;
    bool save(const std::string& path) const;

private:
    int _scale;
    SdlPointer<SDL_Surface> _film;
    SdlPointer<SDL_Renderer> _software;
    SdlRenderer _renderer;
};
