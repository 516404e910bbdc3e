#pragma once

// One bitmap font as content/fonts/README.md describes it: its glyphs and the measures of its lines.

#include "bake/Library.h"

namespace bake {

struct Glyph {
    Canvas image;
    int left = 0;  // From the pen to the image.
    int rise = 0;  // Rows of the image above the baseline.
    int width = 0; // How far the pen moves, before the face's gap.
};

struct Face {
    int lineHeight = 0;
    int base = 0;
    int space = 0;
    int gap = 1;
    std::map<char, Glyph> glyphs;
};

Face readFace(const Library& library, const std::string& name);

// Writes one line in white, from its top left corner, and returns its width.
int writeText(Canvas& canvas, const Face& face, std::string_view text, int x, int y);
int textWidth(const Face& face, std::string_view text);

// Changes every glyph as the line says ("bold", "slant 4" and so on).
void applyEffect(Face& face, const Line& line, const Palette& palette);

} // namespace bake
