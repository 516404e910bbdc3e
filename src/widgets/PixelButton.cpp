/*
 * Turns touches into a change of face and a click event. Every touch passes through _onTouch,
 * which leaves the look to _showFace. Whether the button responds rests on `_takesTouches`, which
 * setActive and the two controls methods all write, so the order of those calls matters.
 */
#include "widgets/PixelButton.h"

#include "data/EventNames.h"
#include "engine/assets/AssetStore.h"

PixelButton::PixelButton(std::string_view upImageName, std::string_view downImageName)
    : _upFace(AssetStore::get().texture(upImageName)), _downFace(AssetStore::get().texture(downImageName)),
      _face(add<Image>(_upFace)) {
    addEventListener(Event::TOUCH, this, &PixelButton::_onTouch);
}

PixelButton::PixelButton(std::string_view name)
    : PixelButton("buttons/" + std::string(name) + "-0", "buttons/" + std::string(name) + "-1") {}

void PixelButton::setFGImage(std::string_view textureName) {
    // An icon set earlier goes first, or the new one would be drawn over it.
    removeChild(_fgImage);
    removeChild(_fgShadow);
    const Texture& icon = AssetStore::get().texture(textureName);
    // A face 40 wide and an icon 15 wide give 12.5, cut to 12 to stay on whole pixels.
    _fgRest = {std::trunc((imgWidth() - icon.width) / 2.0), std::trunc((imgHeight() - icon.height) / 2.0)};

    _fgShadow = add<Image>(icon);
    _fgShadow->setPosition(_fgRest + Point{SHADOW_DIST, SHADOW_DIST});
    _fgShadow->setBrightness(-1);
    _fgImage = add<Image>(icon);
    _fgImage->setPosition(_fgRest);
}

void PixelButton::setActive(bool active) {
    _active = active;
    // While the controls are disabled only the look changes; enableControls must be called before
    // touches count again.
    if (!_controlsDisabled)
        _takesTouches = active;
    _showFace(false);
    setAlpha(active ? 1 : 0.5);
}

void PixelButton::enableControls() {
    _controlsDisabled = false;
    _takesTouches = true;
}

void PixelButton::disableControls() {
    _controlsDisabled = true;
    _takesTouches = false;
}

void PixelButton::_onTouch(const Touch& touch) {
    const bool inside = _takesTouches && touch.isInside(*this);
    const bool released = touch.phase == TouchPhase::Ended;
    // Even a button that was switched off under the finger comes up again.
    _showFace(inside && !released);
    if (inside && released)
        dispatchEventWith(Global::EVENT_PIXELBUTTON_CLICK, BUBBLES);
}

void PixelButton::_showFace(bool pressed) {
    _pressed = pressed;
    _face->setTexture(pressed ? _downFace : _upFace);
    // The icon and its shadow are set together, so testing one is enough.
    if (_fgImage)
        _fgImage->setPosition(pressed ? _fgShadow->position() : _fgRest);
}
