/*
 * Owns an in-memory surface and a software renderer bound to it, so a stage can be drawn and read
 * back without a window. Call `shoot` before `pixel` or `save`: both read the film as the latest
 * shot left it.
 */
#include "support/Camera.h"

#include "engine/core/Numbers.h"

#include <SDL_image.h>
#include <filesystem>

Camera::Camera(const Rect& area, int scale)
    : _scale(scale), _film(SDL_CreateRGBSurfaceWithFormat(0, toInt(area.width) * scale, toInt(area.height) * scale, 32,
                                                          SDL_PIXELFORMAT_RGB888)),
      _software(SDL_CreateSoftwareRenderer(_film.get())), _renderer(_software.get()) {}

void Camera::shoot(const Stage& stage) {
    DrawList list;
    stage.render(list, _scale);
    _renderer.draw(list);
    // SDL may batch drawing; the flush gets it onto the film before anyone reads the pixels.
    SDL_RenderFlush(_software.get());
}

Colour Camera::pixel(int x, int y) const {
    return static_cast<const Colour*>(_film->pixels)[y * _film->pitch / 4 + x] & 0xFFFFFF;
}

bool Camera::save(const std::string& path) const {
    std::error_code ignored;
    // Errors are ignored because a bare file name has no parent folder to create, and a real
    // failure shows when the PNG is saved.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return IMG_SavePNG(_film.get(), path.c_str()) == 0;
}
