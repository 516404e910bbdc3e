/*
 * Runs a corpse's two counts, life down and then flashing up.
 */
#include "battle/enemies/CorpseTimer.h"

void CorpseTimer::stopCountDown() {
    _isCountingDown = false;
    _life = MAX_LIFE;
}

void CorpseTimer::update() {
    if (_isCountingDown && _life > 0)
        --_life;
    if ((_life == 0 || _framesFlashed > 0) && !isOver())
        ++_framesFlashed;
}

// Flash frames 4 to 7 hide it and 8 to 11 show it.
bool CorpseTimer::isHidden() const {
    return _framesFlashed / FLASHCOUNTER_MAX % 2 == 1;
}
