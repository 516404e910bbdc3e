/*
 * Each helper has the host create the part, sets it up and returns it for further changes.
 * addButton() leaves the placing to its caller.
 */
#include "widgets/Builders.h"

TextField* addLabel(Sprite& host, const Rect& field, std::string_view text, std::string_view font, Colour colour) {
    auto* label = host.add<TextField>(field.width, field.height, text, font, colour);
    label->setPosition(field.corner());
    return label;
}

Quad* addQuad(Sprite& host, const Rect& area, Colour colour) {
    auto* quad = host.add<Quad>(area.width, area.height, colour);
    quad->setPosition(area.corner());
    return quad;
}

Image* addCentred(Sprite& host, std::string_view picture, Point centre) {
    auto* image = host.add<Image>(picture);
    // Comes with the position below, so that `centre` is where the picture's middle lands.
    image->centrePivot();
    image->setPosition(centre);
    return image;
}

PixelButton* addButton(Sprite& host, std::string_view face, std::string_view icon) {
    auto* button = host.add<PixelButton>(face);
    button->setIcon(icon);
    return button;
}

PixelButton* addCloseButton(Sprite& host, const Rect& box) {
    auto* button = host.add<PixelButton>("button-x");
    // Half the button hangs over each edge: for a right edge at 200 and a 20 pixel button, x is
    // 190.
    button->setPosition(box.right() - button->imgWidth() / 2, box.y - button->imgHeight() / 2);
    return button;
}
