/*
 * Turns a drag on the ring into at most one shot. Each touch is reduced to a distance and an angle
 * from the sprite's own origin. While the finger is down, the two only redraw the handle, the dots
 * and the ring's colour. When it lifts, the drawing is reset first and the strike is sent last.
 */
#include "minigames/minigolf/AimBall.h"

#include "data/Events.h"
#include "engine/core/Numbers.h"
#include "engine/display/Quad.h"
#include "widgets/AimDots.h"
#include "widgets/Builders.h"

namespace {

// A pull of this many pixels or fewer strikes nothing. Beyond it, each pixel is one percent of power.
constexpr int MIN_DIST = 8;
constexpr int MAX_DIST = 100;
constexpr int NO_OF_DOTS = 5;
constexpr Colour READY = 0x00AA00;
constexpr Colour NOT_READY = 0xAA0000;

} // namespace

AimBall::AimBall()
    : _ring(addCentred(*this, "minigames/minigolf-aim-ring")), _pull(add<Sprite>()),
      _handle(addCentred(*_pull, "minigames/minigolf-aim-handle")), _dots(_pull->add<AimDots>(NO_OF_DOTS)) {
    _letGo();
    addEventListener(Event::TOUCH, this, &AimBall::_onTouch);
}

void AimBall::_onTouch(const Touch& touch) {
    const Point finger = touch.locationIn(*this);
    const int distance = std::min(toInt(finger.length()), MAX_DIST);
    const double radians = finger.angle();
    if (touch.phase != TouchPhase::Ended)
        return _showPull(distance, radians);

    _letGo();
    // A pull of 8 sends nothing, one of 9 sends 9 percent, and one of 250 was capped to 100 above.
    // The half turn makes the ball fly away from the finger.
    if (distance > MIN_DIST)
        dispatchEventWith(Global::EVENT_MINIGAME_MINIGOLF_HITBALL, BUBBLES,
                          HitBallData{.strikeAngle = radians + HALF_TURN, .powerPercentage = 1.0 * distance});
}

void AimBall::_showPull(int distance, double radians) {
    _dots->point(radians, distance / (NO_OF_DOTS + 1));
    _handle->setPosition(Point::towards(radians) * distance);
    _pull->setVisible(true);
    _ring->setColour(distance > MIN_DIST ? READY : NOT_READY);
}

void AimBall::_letGo() {
    _showPull(0, 0);
    _pull->setVisible(false);
}
