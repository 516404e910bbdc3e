/*
 * Leaves in two calls: the first walks it 50 pixels past a randomly chosen side, the second, on
 * arrival, reports it gone.
 */
#include "battle/enemies/states/StateTreasure.h"

#include "data/Draws.h"

namespace {
constexpr int EXIT_MARGIN = 50;
} // namespace

void StateTreasure::_stopWandering() {
    if (_exiting)
        _enemy.targetWalkedOffScreen();
    else
        _walkTo(coinToss() ? -EXIT_MARGIN : Global::stageW() + EXIT_MARGIN);
    _exiting = true;
}
