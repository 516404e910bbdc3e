#pragma once

// Something that flips between two looks for a while, starting on its usual one. It counts in updates.
class Blink {
public:
    constexpr Blink(int duration, int period) : _duration(duration), _period(period), _elapsed(duration) {}

    void start() { _elapsed = 0; }
    bool isRunning() const { return _elapsed < _duration; }
    // The other look is showing; never once the blink is over.
    bool isFlipped() const { return isRunning() && _elapsed / _period % 2 == 1; }

    // True in the update that ends it.
    bool update() { return isRunning() && ++_elapsed == _duration; }

private:
    int _duration;
    int _period;
    int _elapsed;
};
