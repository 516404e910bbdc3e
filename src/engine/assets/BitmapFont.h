#pragma once

#include "engine/assets/Texture.h"

#include <array>

// The glyphs of one font at its native size, for printable ASCII.
struct BitmapFont {
    struct Glyph {
        Texture texture;
        int offsetX = 0;
        int offsetY = 0;
        int advance = 0;
    };

    // A character that the font lacks is an empty glyph.
    const Glyph& glyph(char character) const {
        const auto code = static_cast<unsigned char>(character);
        return glyphs[code < glyphs.size() ? code : 0];
    }

    std::array<Glyph, 128> glyphs;
    int lineHeight = 0;
    bool smoothing = false;
};
