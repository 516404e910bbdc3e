#pragma once

#include <string_view>

// Plays the built-in recordings by name: one music track, and effects on top of it. Volumes run from 0 to 1. A sound
// that cannot be started is simply not heard.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Replaces the track that is playing; `repeats` is 0 to play it once.
    virtual void playMusic(std::string_view name, int repeats, double volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;

    virtual void playEffect(std::string_view name, double volume) = 0;
    // Reaches only the effect that was asked for last, if that is still sounding.
    virtual void setLatestEffectVolume(double volume) = 0;
};
