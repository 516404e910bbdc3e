#pragma once

#include "data/Tuning.h"

#include <algorithm>

// How far a weapon has recovered from its last use, in frames' worth. It starts out full.
class Charge {
public:
    explicit Charge(int seconds = 0) : _full(seconds * Global::STAGE_FPS), _value(_full) {}

    bool isFull() const { return _value >= _full; }
    // From 0 to 1.
    double share() const { return isFull() ? 1 : _value / _full; }

    void add(double frames) { _value = std::min(_value + frames, _full); }
    void empty() { _value = 0; }
    void fill() { _value = _full; }

private:
    double _full;
    double _value;
};
