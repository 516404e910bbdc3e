#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "widgets/PixelButton.h"

// The everyday parts of a screen. Each is made on top of what its host holds so far, at a place on that host.

// Centred in `field` both ways until it is told otherwise.
TextField* addLabel(Sprite& host, const Rect& field, std::string_view text, std::string_view font,
                    Colour colour = 0xFFFFFF);
Quad* addQuad(Sprite& host, const Rect& area, Colour colour = 0xFFFFFF);
// A picture that turns and grows about its middle.
Image* addCentred(Sprite& host, std::string_view picture, Point centre = {});

// `face` and `icon` are the ends of the textures' names: "button-small" and "gear".
PixelButton* addButton(Sprite& host, std::string_view face, std::string_view icon);
// The cross on a box's top right corner.
PixelButton* addCloseButton(Sprite& host, const Rect& box);
