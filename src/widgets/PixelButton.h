#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"

// The game's push button: an up face, a down face and perhaps an icon that sinks onto its own shadow. A touch that
// began on it and ends inside it sends EVENT_PIXELBUTTON_CLICK. The sound is its owner's to play.
class PixelButton : public Sprite {
public:
    PixelButton(std::string_view upImageName, std::string_view downImageName);
    // The usual pair of faces, "buttons/<name>-0" and "-1": PixelButton("button-green").
    explicit PixelButton(std::string_view name);

    int imgWidth() const { return _upFace.width; }
    int imgHeight() const { return _upFace.height; }

    // Tints the faces but not the icon.
    void tintColour(Colour colour = 0xFFFFFF) { _face->setColour(colour); }
    void setFGImage(std::string_view textureName);
    // The same by the end of the name: "gear" for "buttons/buttonicon-gear".
    void setIcon(std::string_view name) { setFGImage("buttons/buttonicon-" + std::string(name)); }

    // An inactive button is half transparent and, unless its controls are enabled afterwards, deaf.
    bool active() const { return _active; }
    void setActive(bool active);

    // These change nothing in its look.
    void enableControls();
    void disableControls();
    bool takesTouches() const { return _takesTouches; }

    const Texture& upFace() const { return _upFace; }
    const Image* icon() const { return _fgImage; }
    bool isPressed() const { return _pressed; }

private:
    static constexpr int SHADOW_DIST = 1;

    void _onTouch(const Touch& touch);
    void _showFace(bool pressed);

    const Texture& _upFace;
    const Texture& _downFace;
    Image* _face;
    Image* _fgImage = nullptr;
    Image* _fgShadow = nullptr;
    Point _fgRest;
    bool _active = true;
    bool _pressed = false;
    bool _controlsDisabled = false;
    bool _takesTouches = true;
};
