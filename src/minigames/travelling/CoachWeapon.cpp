#include "minigames/travelling/CoachWeapon.h"

#include "engine/display/Touch.h"

namespace {

constexpr int RECHARGE_SECONDS = 5;
// Frames' worth of charge gained in a frame.
constexpr int DEFAULT_CHARGE = 1;
constexpr int ACCELERATED_CHARGE = 3;

} // namespace

CoachWeapon::CoachWeapon() : _charge(RECHARGE_SECONDS) {}

void CoachWeapon::main() {
    if (isReady())
        return;
    _charge.add(_touched ? ACCELERATED_CHARGE : DEFAULT_CHARGE);
    _showCharge(_charge.share());
}

void CoachWeapon::enableControls() {
    addEventListener(Event::TOUCH, this, &CoachWeapon::_onTouch);
}

void CoachWeapon::disableControls() {
    // The finger's lifting will not be heard.
    _touched = false;
    removeEventListener(Event::TOUCH, this);
}

void CoachWeapon::_discharge() {
    _charge.empty();
    _showCharge(0);
}
