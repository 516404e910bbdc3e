#pragma once

#include "engine/assets/BitmapFont.h"
#include "engine/display/DisplayObject.h"

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };
// Which sides of a field follow its text. A field that widens does not wrap.
enum class AutoSize { None, Horizontal, Vertical, Both };

// Text in a bitmap font at its native size, wrapped to a box and centred in it both ways unless told otherwise. Unlike
// other display objects it starts out untouchable, so that a label never takes a touch from its button.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, std::string_view fontName, Colour colour = 0xFFFFFF);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }
    void setAlign(HAlign horizontal, VAlign vertical = VAlign::Centre);
    void setAutoSize(AutoSize autoSize);

    // These resize the box, not the letters.
    void setWidth(double width) override;
    void setHeight(double height) override;

    // The box around the lines, in the field's own coordinates.
    const Rect& textBounds() const { return _textBounds; }
    // Wrapped lines run out of the box. They are still drawn.
    bool overflows() const;

protected:
    Rect _boundsUnder(const Transform& transform) const override { return transform.apply(_box); }
    void _drawContent(DrawList& list, const DrawState& state) const override;

private:
    struct PlacedGlyph {
        const Texture* texture;
        Point at;
    };

    void _layOut();

    Rect _box;
    std::string _text;
    const BitmapFont* _font;
    Colour _colour;
    HAlign _hAlign = HAlign::Centre;
    VAlign _vAlign = VAlign::Centre;
    AutoSize _autoSize = AutoSize::None;
    std::vector<PlacedGlyph> _glyphs;
    Rect _textBounds;
};
