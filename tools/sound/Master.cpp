/*
 * Brings a performance to a set loudness, measured with the deep bass taken out and over the
 * track's own length only, then trims the tail, folds it back for loops and rounds off the peaks.
 * Rounding comes last, since folding can raise new peaks.
 */
#include "Master.h"

#include <cmath>

namespace {

constexpr int STEREO = 2;
constexpr double LOUDNESS_DB = -20;
constexpr double INAUDIBLE_DB = -62;

// Peaks are rounded off from the knee up and never pass the ceiling, which leaves the encoder room to overshoot.
constexpr double KNEE = 0.55;
constexpr double CEILING = 0.82;

void roundOffPeaks(Samples& samples) {
    constexpr double ROOM = CEILING - KNEE;
    for (float& sample : samples)
        if (std::abs(sample) > KNEE)
            sample = std::copysign(KNEE + ROOM * std::tanh((std::abs(sample) - KNEE) / ROOM), sample);
}

} // namespace

Samples master(Samples performance, double seconds, bool loops) {
    const std::size_t length = framesIn(seconds) * STEREO;
    if (performance.size() < length || peakOf(performance) == 0)
        return {};
    amplify(performance,
            fromDecibels(LOUDNESS_DB) / rmsOf(std::span<const float>(asHeard(performance, STEREO)).first(length)));
    trimTail(performance, STEREO, fromDecibels(INAUDIBLE_DB));
    if (loops) {
        for (std::size_t i = length; i < performance.size(); ++i)
            performance[i % length] += performance[i];
        // Also pads with silence if the trimming left less than the full length, so a loop keeps
        // its exact bars.
        performance.resize(length);
    }
    roundOffPeaks(performance);
    return performance;
}
