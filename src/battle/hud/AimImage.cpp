#include "battle/hud/AimImage.h"

#include "engine/display/Image.h"

void AimImage::setReady(bool ready) {
    _aimImageReady->setVisible(ready);
    _aimImageNotReady->setVisible(!ready);
}

void AimImage::_init() {
    setTouchable(false);
    _aimImageReady = _addMarker("game/aim-image-ready");
    _aimImageNotReady = _addMarker("game/aim-image-notready");
}

// The square at the top of the picture is centred on the finger.
DisplayObject* AimImage::_addMarker(std::string_view textureName) {
    auto* marker = add<Image>(textureName);
    const int half = marker->texture().width / 2;
    marker->setPosition(-half, -half);
    return marker;
}
