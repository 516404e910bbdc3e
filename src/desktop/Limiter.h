#pragma once

#include <span>

// Keeps a busy battle from clipping: turns the whole mix down the moment it would pass full scale, and lets it back up
// gently. A quieter mix passes through untouched.
class Limiter {
public:
    void limit(std::span<float> stereoSamples);

private:
    float _peak = 0;
};
