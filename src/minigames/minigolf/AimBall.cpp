#include "minigames/minigolf/AimBall.h"

#include "data/Events.h"
#include "engine/core/Numbers.h"
#include "engine/display/Quad.h"
#include "minigames/Woodwork.h"

#include <numbers>

namespace {

// A pull of this many pixels or fewer strikes nothing. Beyond it, each pixel is one percent of power.
constexpr int MIN_DIST = 8;
constexpr int MAX_DIST = 100;
constexpr int NO_OF_DOTS = 5;
constexpr int DOT_SIZE = 2;
constexpr Colour READY = 0x00AA00;
constexpr Colour NOT_READY = 0xAA0000;

} // namespace

AimBall::AimBall()
    : _ring(Woodwork::addCentred(*this, "minigames/minigolf-aim-ring", {})), _pull(add<Sprite>()),
      _handle(Woodwork::addCentred(*_pull, "minigames/minigolf-aim-handle", {})) {
    for (int dot = 0; dot < NO_OF_DOTS; ++dot) {
        _dots.push_back(_pull->add<Quad>(DOT_SIZE, DOT_SIZE));
        _dots.back()->centrePivot();
    }
    _letGo();
    addEventListener(Event::TOUCH, this, &AimBall::_onTouch);
}

void AimBall::_onTouch(const Touch& touch) {
    const Point finger = touch.locationIn(*this);
    const int distance = std::min(toInt(finger.length()), MAX_DIST);
    const double radians = std::atan2(finger.y, finger.x);
    if (touch.phase != TouchPhase::Ended)
        return _showPull(distance, radians);

    _letGo();
    if (distance > MIN_DIST)
        dispatchEventWith(Global::EVENT_MINIGAME_MINIGOLF_HITBALL, BUBBLES,
                          HitBallData{.strikeAngle = radians + std::numbers::pi, .powerPercentage = 1.0 * distance});
}

void AimBall::_showPull(int distance, double radians) {
    const Point direction = Point::towards(radians);
    const int spacing = distance / (NO_OF_DOTS + 1);
    for (int dot = 0; dot < NO_OF_DOTS; ++dot)
        _dots[dot]->setPosition(direction * ((dot + 1) * spacing));
    _handle->setPosition(direction * distance);
    _pull->setVisible(true);
    _ring->setColour(distance > MIN_DIST ? READY : NOT_READY);
}

void AimBall::_letGo() {
    _showPull(0, 0);
    _pull->setVisible(false);
}
