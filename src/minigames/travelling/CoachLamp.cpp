/*
 * Lays a translucent glow over the lamp's picture, so that hiding the glow puts it out.
 */
#include "minigames/travelling/CoachLamp.h"

#include "widgets/Builders.h"

namespace {

constexpr double GLOW_ALPHA = 0.75;

} // namespace

void CoachLamp::_init() {
    addCentred(*this, "minigames/travelling-stagecoach-lamp");
    _glow = addCentred(*this, "minigames/travelling-stagecoach-lamp-glow");
    _glow->setAlpha(GLOW_ALPHA);
}
