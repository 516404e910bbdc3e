#pragma once

#include <chrono>
#include <cstdint>

// Keeps the game at exactly 60 updates a second, whatever the display's rate. A slow display is caught up with; time
// lost in a stall is let go, or the goblins would leap.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FramePacer(Time now) : _epoch(now) {}

    // How many updates to run now.
    int takeDueUpdates(Time now);
    Time nextUpdateAt() const;

private:
    Time _epoch;
    std::int64_t _updates = 0;
};
