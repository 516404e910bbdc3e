#pragma once

#include "engine/assets/Texture.h"
#include "engine/display/DisplayObject.h"

// A texture on the stage, always at that texture's size. It is drawn with sharp pixels unless smoothing is asked for.
class Image : public DisplayObject {
public:
    explicit Image(const Texture& texture) : _texture(&texture) {}
    explicit Image(std::string_view textureName);

    const Texture& texture() const { return *_texture; }
    void setTexture(const Texture& texture) { _texture = &texture; }
    void setTexture(std::string_view textureName);

    // Multiplies the texture's colours; white leaves them alone.
    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    void setSmoothing(bool smoothing) { _smoothing = smoothing; }

protected:
    Rect _boundsUnder(const Transform& transform) const override;
    void _drawContent(DrawList& list, const DrawState& state) const override;

private:
    const Texture* _texture;
    Colour _colour = 0xFFFFFF;
    bool _smoothing = false;
};
