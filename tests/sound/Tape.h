#pragma once

#include "Samples.h"
#include "desktop/SdlSoundDevice.h"

// The real mixer with SDL's disk driver in place of loudspeakers, running much faster than real time. Samples are
// stereo throughout.
class Tape {
public:
    Tape();
    ~Tape();

    SdlSoundDevice& device() { return *_device; }

    // Waits until at least so much more has been mixed.
    void roll(double seconds) const;
    // Everything from the first sound on.
    Samples heard() const;
    // A recording as it should sound, from its first sound on.
    Samples decode(std::string_view name) const;

private:
    std::string _path;
    std::optional<SdlSoundDevice> _device;
};

inline std::size_t samplesIn(double seconds) {
    return 2 * framesIn(seconds);
}

// How many times the recording is in the output, by least squares, over a stretch of both.
double shareOf(std::span<const float> recording, std::span<const float> output, std::size_t from, std::size_t count);
