/*
 * Compares the updates already handed out with the frames elapsed since an epoch, so rounding
 * errors do not add up.
 */
#include "desktop/FramePacer.h"

#include "data/Tuning.h"

namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, Global::STAGE_FPS>>;

constexpr int MOST_UPDATES_AT_ONCE = 4;

} // namespace

int FramePacer::takeDueUpdates(Time now) {
    // The 1 makes the first update due at the epoch itself: 0 + 1 - 0 = 1.
    const std::int64_t due = std::chrono::floor<Frames>(now - _epoch).count() + 1 - _updates;
    if (due > MOST_UPDATES_AT_ONCE) {
        // Restarts the count from now, with the update returned here as its first.
        _epoch = now;
        _updates = 1;
        return 1;
    }
    _updates += due;
    return static_cast<int>(due);
}

FramePacer::Time FramePacer::nextUpdateAt() const {
    // Rounded up, because a time rounded down would fall just before the frame and
    // takeDueUpdates() would find nothing due.
    return _epoch + std::chrono::ceil<Time::duration>(Frames(_updates));
}
