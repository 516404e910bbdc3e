#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

// A text at a place on its host, centred in `field` both ways until it is told otherwise.
inline TextField* addLabel(Sprite& host, const Rect& field, std::string_view text, std::string_view font,
                           Colour colour = 0xFFFFFF) {
    auto* label = host.add<TextField>(field.width, field.height, text, font, colour);
    label->setPosition(field.x, field.y);
    return label;
}
