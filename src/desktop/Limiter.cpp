#include "desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float CEILING = 0.97f;
constexpr float RELEASE_PER_FRAME = 0.99993f; // Halves the remembered peak in about a quarter of a second.

} // namespace

void Limiter::limit(std::span<float> stereoSamples) {
    for (std::size_t i = 0; i + 1 < stereoSamples.size(); i += 2) {
        float& left = stereoSamples[i];
        float& right = stereoSamples[i + 1];
        _peak = std::max({_peak * RELEASE_PER_FRAME, std::abs(left), std::abs(right), CEILING});
        const float gain = CEILING / _peak;
        left *= gain;
        right *= gain;
    }
}
