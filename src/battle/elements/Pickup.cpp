/*
 * Counts down a randomly drawn life, then starts the blink just once and marks the pickup dead
 * when the blink ends.
 */
#include "battle/elements/Pickup.h"

#include "data/Maths.h"

namespace {

constexpr int FLASH_DURATION = 20;
constexpr int FLASH_PERIOD = 3;

} // namespace

Pickup::Pickup(int minLife, int maxLife)
    : _life(Global::randomNumber(minLife, maxLife)), _expiry(FLASH_DURATION, FLASH_PERIOD) {}

void Pickup::_age() {
    if (_life > 0 && --_life == 0)
        _expiry.start();
    if (_expiry.update())
        _dead = true;
    setAlpha(_expiry.isFlipped() ? 0 : 1);
}
