/*
 * Lays a string out as a list of placed glyphs whenever its text, box, alignment or auto-size
 * changes, so that drawing only walks the finished list. The colour is read while drawing and
 * needs no new layout. The layout works from the stored fields alone, so a setter must store its
 * value before calling it.
 */
#include "engine/display/TextField.h"

#include "engine/assets/AssetStore.h"
#include "engine/display/DrawList.h"
#include "engine/display/TextLayout.h"

namespace {

// Both alignments run start, middle, end. Whole pixels keep the glyphs sharp.
template <class Align>
double offsetFor(Align align, double spareRoom) {
    // Room of 25 gives 0 at the start, 12 in the middle and 25 at the end. Text larger than its
    // box makes the room negative: -25 gives -12 in the middle, so the text sticks out on both
    // sides.
    return std::trunc(spareRoom * static_cast<int>(align) / 2);
}

} // namespace

TextField::TextField(double width, double height, std::string_view text, std::string_view fontName, Colour colour)
    : _box{0, 0, width, height}, _text(text), _font(&AssetStore::get().font(fontName)), _colour(colour) {
    setTouchable(false);
    _layOut();
}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _layOut();
}

void TextField::setAlign(HAlign horizontal, VAlign vertical) {
    _hAlign = horizontal;
    _vAlign = vertical;
    _layOut();
}

void TextField::setAutoSize(AutoSize autoSize) {
    _autoSize = autoSize;
    _layOut();
}

// While the field widens with its text, the layout replaces this width at once with that of the
// widest line.
void TextField::setWidth(double width) {
    _box.width = width;
    _layOut();
}

void TextField::setHeight(double height) {
    _box.height = height;
    _layOut();
}

bool TextField::overflows() const {
    // A box lower than one line is taken as one line high, so a single line never overflows.
    return _textBounds.height > std::max<double>(_box.height, _font->lineHeight);
}

void TextField::_drawContent(DrawList& list, const DrawState& state) const {
    for (const PlacedGlyph& glyph : _glyphs)
        list.addTexture(*glyph.texture, glyph.at, _colour, _font->smoothing, state);
}

void TextField::_layOut() {
    const bool widens = _autoSize == AutoSize::Horizontal || _autoSize == AutoSize::Both;
    const bool lengthens = _autoSize == AutoSize::Vertical || _autoSize == AutoSize::Both;
    const std::vector<TextLine> lines = wrapText(*_font, _text, widens ? INFINITY : _box.width);

    double widest = 0;
    for (const TextLine& line : lines)
        widest = std::max<double>(widest, line.width);
    const double tall = static_cast<double>(lines.size()) * _font->lineHeight;
    if (widens)
        _box.width = widest;
    if (lengthens)
        _box.height = tall;
    _textBounds = {offsetFor(_hAlign, _box.width - widest), offsetFor(_vAlign, _box.height - tall), widest, tall};

    _glyphs.clear();
    double top = _textBounds.y;
    for (const TextLine& line : lines) {
        double pen = offsetFor(_hAlign, _box.width - line.width);
        for (const char character : line.text) {
            if (const BitmapFont::Glyph& glyph = _font->glyph(character); glyph.texture.width > 0)
                _glyphs.push_back({&glyph.texture, {pen + glyph.offsetX, top + glyph.offsetY}});
            pen += advanceOf(*_font, character);
        }
        top += _font->lineHeight;
    }
}
