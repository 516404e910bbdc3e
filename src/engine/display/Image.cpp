/*
 * Draws one texture at the object's local origin and takes its bounds from that texture. Names are
 * looked up in the AssetStore. Only a pointer is kept, so the texture has to outlive the image.
 */
#include "engine/display/Image.h"

#include "engine/assets/AssetStore.h"
#include "engine/display/DrawList.h"

Image::Image(std::string_view textureName) : Image(AssetStore::get().texture(textureName)) {}

void Image::setTexture(std::string_view textureName) {
    setTexture(AssetStore::get().texture(textureName));
}

// Read from the current texture at each call, so changing it resizes the bounds at once.
Rect Image::_boundsUnder(const Transform& transform) const {
    return transform.apply(Rect{0, 0, _texture->width, _texture->height});
}

void Image::_drawContent(DrawList& list, const DrawState& state) const {
    list.addTexture(*_texture, {}, _colour, _smoothing, state);
}
