/*
 * Shows the looping picture for the device's type and works out its centre from its corner.
 */
#include "battle/elements/FloatationDevice.h"

#include "data/EnemyWords.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/Clip.h"

namespace {

struct Look {
    std::string_view prefix;
    int frames;
    int fps;
};
constexpr Look BALLOON{"characters/floatationdevice-balloon-anim", 8, 10};
constexpr Look PROPELLER{"characters/floatationdevice-propeller-broken-anim", 4, 30};

} // namespace

// Needs the clip, so it may be called only after _init. At x 10 with a width of 30 the centre is
// 25.
int FloatationDevice::centerX() const {
    return toInt(x() + toInt(_clip->width() / 2));
}

int FloatationDevice::centerY() const {
    return toInt(y() + toInt(_clip->height() / 2));
}

void FloatationDevice::updateFloatationDevice() {
    _clip->advanceTime(Global::TIMEDELTA);
}

void FloatationDevice::_init() {
    setTouchable(false);
    // Any type other than the propeller gets the balloon's look.
    const Look& look = _type == Global::FLOATATIONDEVICETYPE_PROPELLER ? PROPELLER : BALLOON;
    _clip = add<Clip>(look.prefix, 1, look.frames, look.fps);
}
