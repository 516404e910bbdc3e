#pragma once

// How long a corpse stays: once it has come to rest it lies for five seconds, flashes for two, and is cleared away.
class CorpseTimer {
public:
    void startCountDown() { _isCountingDown = true; }
    // Gives the corpse its whole time again. One that is already flashing goes on.
    void stopCountDown();
    void update();

    bool isCountingDown() const { return _isCountingDown; }
    bool isHidden() const;
    bool isOver() const { return _framesFlashed >= FLASHDURATION_MAX; }

private:
    // In frames.
    static constexpr int MAX_LIFE = 300;
    static constexpr int FLASHDURATION_MAX = 120;
    static constexpr int FLASHCOUNTER_MAX = 4;

    bool _isCountingDown = false;
    int _life = MAX_LIFE;
    int _framesFlashed = 0;
};
