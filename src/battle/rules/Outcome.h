#pragma once

#include "data/Tuning.h"

// Whether the battle is over, and how long it has lasted. The end is decided once; the world then runs on for two
// seconds before the results are shown.
class Outcome {
public:
    bool gameOver() const { return _gameOver; }
    // True the first time only.
    bool decide() {
        if (_gameOver)
            return false;
        _gameOver = true;
        _gameOverDelay = GAMEOVER_DELAY;
        return true;
    }
    // Once a running frame. True in the one in which the results fall due.
    bool countDown() { return _gameOverDelay > 0 && --_gameOverDelay == 0; }

    void tickClock() { ++_frames; }
    // A second counts as soon as it has begun.
    int secondsElapsed() const { return (_frames + Global::STAGE_FPS - 1) / Global::STAGE_FPS; }

private:
    static constexpr int GAMEOVER_DELAY = 2 * Global::STAGE_FPS;

    bool _gameOver = false;
    int _gameOverDelay = 0;
    int _frames = 0;
};
