// The changes that derive one face from another.

#include "bake/fonts/Face.h"

#include "bake/Noise.h"

#include <cctype>
#include <cmath>

namespace bake {
namespace {

// Replaces the image with one of the given size, drawn by shader(old image, x, y).
template <typename Shader>
void redraw(Glyph& glyph, int width, int height, Shader shader) {
    // Shaders read neighbours of the pixel they draw, so the old image must stay whole until the
    // new one is finished.
    Canvas image(width, height);
    image.shade([&](int x, int y) { return shader(glyph.image, x, y); });
    glyph.image = image;
}

// Lays each pixel over its left neighbour, so a stem one pixel wide becomes two. The pen's step
// grows by the same pixel, which keeps the space to the next letter.
void embolden(Glyph& glyph) {
    redraw(glyph, glyph.image.width() + 1, glyph.image.height(),
           [](const Canvas& old, int x, int y) { return old.get(x, y).over(old.get(x - 1, y)); });
    ++glyph.width;
}

// Rows 0 and 1 both read old row 0, and so on. The rise doubles with them to keep the letter on
// its baseline.
void heighten(Glyph& glyph) {
    redraw(glyph, glyph.image.width(), glyph.image.height() * 2,
           [](const Canvas& old, int x, int y) { return old.get(x, y / 2); });
    glyph.rise *= 2;
}

void enlarge(Glyph& glyph) {
    glyph.image = glyph.image.doubled();
    glyph.rise *= 2;
    glyph.width *= 2;
}

// Moves each row right by its lean less the least lean. With a rise of 8, a height of 10 and 4
// rows per step, the top row leans 1, the baseline row 0 and the bottom row -1, so they move by 2,
// 1 and 0. Taking the least off `left` puts the baseline row back where it was. rowsPerStep must
// be above zero.
void slant(Glyph& glyph, int rowsPerStep) {
    // Plain integer division would round -2 / 4 to 0, and the rows below the baseline would not
    // lean back.
    const auto lean = [&](int y) { return int(std::floor(double(glyph.rise - 1 - y) / rowsPerStep)); };
    const int least = lean(glyph.image.height() - 1);
    redraw(glyph, glyph.image.width() + lean(0) - least, glyph.image.height(),
           [&](const Canvas& old, int x, int y) { return old.get(x + least - lean(y), y); });
    glyph.left += least;
}

// glyph.rise - y is 1 for the row that stands on the baseline, and 0 or less below it, so
// descenders turn grey too.
void shade(Glyph& glyph, int fromRise, Colour grey) {
    redraw(glyph, glyph.image.width(), glyph.image.height(), [&](const Canvas& old, int x, int y) {
        return old.get(x, y).visible() && glyph.rise - y <= fromRise ? grey : old.get(x, y);
    });
}

// Neighbours share the column of rim between them, so an outlined face sets as tightly as its plain one.
void outline(Glyph& glyph, Colour dark) {
    glyph.image = glyph.image.outlined(dark, true);
    ++glyph.rise;
}

// The new row at the bottom takes the shadow of the last one. The image grows downwards, so the
// rise stays.
void shadow(Glyph& glyph, Colour dark) {
    redraw(glyph, glyph.image.width(), glyph.image.height() + 1, [&](const Canvas& old, int x, int y) {
        return old.get(x, y).over(old.get(x, y - 1).visible() ? dark : CLEAR);
    });
}

// Half of the spare width goes to the left. The caller has taken off the gap, so "monospace 8"
// with a gap of 1 asks for 7, and the whole step comes to 8.
void centre(Glyph& glyph, int width) {
    glyph.left += (width - glyph.width) / 2;
    glyph.width = width;
}

// From one pixel down to one up, always the same for a letter.
int stumble(char character) {
    return std::isalpha(character) ? int(hashNoise(character, 0, 5) * 3) - 1 : 0;
}

} // namespace

// Each effect works on what the lines above it left, so their order matters: a shade after an
// outline greys the rim as well. A slant of zero or less matches no branch and ends in the failure
// at the bottom.
void applyEffect(Face& face, const Line& line, const Palette& palette) {
    const std::string& effect = line.word(0);
    for (auto& [character, glyph] : face.glyphs) {
        if (effect == "bold")
            embolden(glyph);
        else if (effect == "widen")
            ++glyph.width;
        else if (effect == "heighten")
            heighten(glyph);
        else if (effect == "enlarge")
            enlarge(glyph);
        else if (effect == "slant" && line.integer(1) > 0)
            slant(glyph, line.integer(1));
        else if (effect == "stagger")
            glyph.rise += stumble(character);
        else if (effect == "monospace")
            centre(glyph, line.integer(1) - face.gap);
        else if (effect == "shade")
            shade(glyph, face.base * 2 / 5, palette['9']);
        else if (effect == "outline")
            outline(glyph, palette['k']);
        else if (effect == "shadow")
            shadow(glyph, palette['k']);
        else
            line.fail("\"" + line.text + "\" means nothing in a font");
    }
}

} // namespace bake
