#pragma once

#include "engine/assets/AssetStore.h"

// How many copies of a picture, laid side by side, cover a span; none of a picture that is missing.
inline int tilesToCover(int span, std::string_view textureName) {
    const int width = AssetStore::get().texture(textureName).width;
    return width > 0 ? (span + width - 1) / width : 0;
}
