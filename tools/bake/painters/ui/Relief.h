#pragma once

// Raised and sunken surfaces for the interface. A shape is any picture, of which only the outline counts; rims and
// panels are made by shrinking it ring by ring and lighting each ring from the upper left.

#include "bake/Palette.h"

namespace bake {

Canvas roundedShape(int width, int height, double radius);
// A heater shield: straight above, curving to a point below.
Canvas shieldShape(int width, int height);

// Works inward from a shape's edge.
class Relief {
public:
    Relief(const Palette& palette, const Canvas& shape);

    // Colours the outermost bare ring: `tones` are for where it faces the light, lies across it, and faces away.
    // One tone colours it evenly.
    Relief& ring(std::string_view tones);
    Relief& rings(std::initializer_list<std::string_view> tones);

    // Colours all that is still bare with the palette symbol shader(x, y).
    template <typename Shader>
    Canvas fill(Shader shader) const {
        Canvas picture = _picture;
        picture.shade([&](int x, int y) { return _isBare(x, y) ? _palette[shader(x, y)] : _picture.get(x, y); });
        return picture;
    }
    Canvas fill(char symbol) const {
        return fill([symbol](int, int) { return symbol; });
    }

private:
    bool _isBare(int x, int y) const { return _bare.get(x, y).visible(); }
    int _facing(int x, int y) const;

    const Palette& _palette;
    Canvas _bare;
    Canvas _picture;
};

// The symbol at this pixel of a gradient through `tones`, in flat bands with a dithered seam between them.
char banded(std::string_view tones, int x, int y, double amount);

void blitCentred(Canvas& target, const Canvas& source, int offsetY = 0);
// Lays the ornament `inset` pixels inside each corner.
void blitInCorners(Canvas& target, const Canvas& ornament, int inset);
// A copy with a margin, and a rim of `color` in it.
Canvas outlined(const Canvas& picture, Color color);

} // namespace bake
