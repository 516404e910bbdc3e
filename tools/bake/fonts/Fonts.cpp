// Packs every font into one image, so that text never needs a change of texture, and writes each font's index in the
// BMFont XML format.

#include "bake/Painter.h"
#include "bake/fonts/Face.h"

#include <algorithm>
#include <filesystem>

namespace bake {
namespace {

constexpr int PAGE_SIZE = 512;
// Clear pixels between glyphs, so that smoothing never reaches a neighbour.
constexpr int PADDING = 2;
const std::string PAGE_NAME = "glyphs";

std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

std::string attribute(const std::string& name, int value) {
    return attribute(name, std::to_string(value));
}

// Fills the page row by row.
class GlyphPage {
public:
    const Canvas& image() const { return _image; }

    // Returns the attributes that say where the glyph went.
    std::string place(const Canvas& glyph) {
        if (_x + glyph.width() + PADDING > PAGE_SIZE) {
            _x = PADDING;
            _y = _nextRow;
        }
        _nextRow = std::max(_nextRow, _y + glyph.height() + PADDING);
        if (_nextRow > PAGE_SIZE)
            throw Error("the fonts no longer fit on one page");
        _image.blit(glyph, _x, _y);
        const int x = _x;
        _x += glyph.width() + PADDING;
        return attribute("x", x) + attribute("y", _y) + attribute("width", glyph.width()) +
               attribute("height", glyph.height());
    }

private:
    Canvas _image{PAGE_SIZE, PAGE_SIZE};
    int _x = PADDING;
    int _y = PADDING;
    int _nextRow = PADDING;
};

// Grids that stand side by side share a height, which leaves most with blank rows.
Glyph trimmed(Glyph glyph) {
    int top = glyph.image.height(), bottom = 0;
    for (int y = 0; y < glyph.image.height(); ++y)
        for (int x = 0; x < glyph.image.width(); ++x)
            if (glyph.image.get(x, y).visible()) {
                top = std::min(top, y);
                bottom = y + 1;
            }
    glyph.image = glyph.image.cropped(0, top, glyph.image.width(), std::max(0, bottom - top));
    glyph.rise -= top;
    return glyph;
}

std::string charRow(char character, const Glyph& glyph, const Face& face, GlyphPage& page) {
    return "    <char" + attribute("id", character) + page.place(glyph.image) + attribute("xoffset", glyph.left) +
           attribute("yoffset", face.base - glyph.rise) + attribute("xadvance", glyph.width + face.gap) +
           " page=\"0\" chnl=\"15\"/>\n";
}

std::string index(const std::string& name, const Face& face, GlyphPage& page) {
    std::string text = "<?xml version=\"1.0\"?>\n<font>\n";
    text += "  <info" + attribute("face", name) + attribute("size", face.lineHeight) + " smooth=\"0\"/>\n";
    text += "  <common" + attribute("lineHeight", face.lineHeight) + attribute("base", face.base) +
            attribute("scaleW", PAGE_SIZE) + attribute("scaleH", PAGE_SIZE) + " pages=\"1\"/>\n";
    text += "  <pages>\n    <page id=\"0\"" + attribute("file", PAGE_NAME + ".png") + "/>\n  </pages>\n";
    text += "  <chars" + attribute("count", int(face.glyphs.size()) + 1) + ">\n";
    text += charRow(' ', {.image = {}, .rise = face.base, .width = face.space - face.gap}, face, page);
    for (const auto& [character, glyph] : face.glyphs)
        text += charRow(character, trimmed(glyph), face, page);
    return text + "  </chars>\n</font>\n";
}

void paintFonts(Library& library) {
    GlyphPage page;
    for (const std::string& path : library.contentFiles("fonts", ".font")) {
        const std::string name = std::filesystem::path(path).stem();
        library.addFile("fonts/" + name + ".fnt", index(name, readFace(library, name), page));
    }
    library.add("fonts/" + PAGE_NAME, page.image());
}

const RegisterPainter FONTS(paintFonts);

} // namespace
} // namespace bake
