#include "minigames/travelling/CoachLamp.h"

#include "engine/display/Image.h"

namespace {

constexpr double GLOW_ALPHA = 0.75;

} // namespace

void CoachLamp::_init() {
    add<Image>("minigames/travelling-stagecoach-lamp")->centrePivot();
    _glow = add<Image>("minigames/travelling-stagecoach-lamp-glow");
    _glow->centrePivot();
    _glow->setAlpha(GLOW_ALPHA);
}
