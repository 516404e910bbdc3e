#pragma once

// Raised and sunken surfaces: buttons, shields, cards. A shape is any picture, of which only the outline counts; rims
// and panels are made by shrinking it ring by ring and lighting each ring from the upper left.

#include "bake/Palette.h"
#include "bake/painters/shared/Placing.h"

namespace bake {

// How far a point lies outside a box with round corners; negative within it.
double outsideRoundedBox(int x, int y, double centerX, double centerY, double halfWidth, double halfHeight,
                         double radius);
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

} // namespace bake
