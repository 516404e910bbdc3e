#pragma once

#include <cstdint>

// Real time. The game itself counts frames; only time stamps, sound fades and the launch picture ask the clock.
class Clock {
public:
    virtual ~Clock() = default;

    // Since 1970-01-01 00:00 UTC.
    virtual double millisecondsSinceEpoch() const = 0;
    // Since some moment of this run; never goes back.
    virtual std::int64_t steadyMilliseconds() const = 0;
};
