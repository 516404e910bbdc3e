#include "minigames/travelling/CoachArrow.h"

#include "data/Maths.h"
#include "engine/display/Quad.h"

namespace {

constexpr int STREAK_LENGTH = 20;

} // namespace

void CoachArrow::_init() {
    _quad = add<Quad>(STREAK_LENGTH, 1);
    storeCurrPos();
}

void CoachArrow::rotateArrow() {
    // It has not moved yet in the frame after its launch, and keeps the direction that it was launched in.
    if (position() != _lastPoint)
        _quad->setRotation(Global::getAngle(x(), y(), _lastPoint.x, _lastPoint.y));
}
