/*
 * Makes the raw sound of a strike one sample at a time. Tones are sums of sines that share one
 * running phase; noises are random samples put through resonators, and the throat is a tone put
 * through two of them. Phase and filter state carry over between calls, so samples must be asked
 * for in order.
 */
#include "Timbre.h"

#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// Must stay under half the sample rate, 22050, where the tangent in the filter runs to infinity
// and partials would fold back as false tones.
constexpr double HIGHEST_HZ = 15000;
constexpr double VOWEL_HZ[]{560, 1080};
constexpr double VOWEL_Q = 5;

// A step of 2 keeps the odd harmonics. The first has no extra decay; with 1.1 the third gets 1.1 *
// 2 = 2.2.
std::vector<Timbre::Partial> harmonics(int step, int highest, double decay) {
    std::vector<Timbre::Partial> partials;
    for (int n = 1; n <= highest; n += step)
        partials.push_back({static_cast<double>(n), 0.7 / n, decay * (n - 1)});
    return partials;
}

// The noises need their empty entries, because exists() and the constructor look names up here.
const std::map<std::string, std::vector<Timbre::Partial>> PARTIALS{
    {"sine", {{1, 1, 0}}},
    {"square", harmonics(2, 15, 0)},
    {"saw", harmonics(1, 40, 0)},
    {"string", harmonics(1, 24, 1.1)},
    {"throat", harmonics(1, 40, 0)},
    {"wood", {{1, 1, 0}, {2.57, 0.5, 5}, {4.2, 0.3, 10}, {6.3, 0.15, 16}}},
    {"stone", {{1, 0.7, 0}, {1.47, 0.6, 2}, {2.09, 0.5, 4}, {2.83, 0.4, 5}, {3.91, 0.35, 8}, {5.3, 0.25, 10}}},
    {"iron",
     {{1, 0.6, 0}, {1.02, 0.3, 0}, {1.59, 0.5, 1}, {2.31, 0.5, 1}, {2.92, 0.4, 2}, {4.15, 0.3, 3}, {5.43, 0.25, 5}}},
    {"glass", {{1, 0.8, 0}, {2.32, 0.5, 1}, {4.25, 0.3, 3}, {6.63, 0.2, 5}}},
    {"chime", {{1, 1, 0}, {2, 0.3, 2}, {3.01, 0.15, 4}, {4.2, 0.12, 9}}},
    {"hiss", {}},
    {"rumble", {}}};

} // namespace

double randomSigned(std::mt19937& random) {
    // The standard fixes the generator's raw output but not that of its distributions, so the
    // scaling is done by hand.
    return random() * 2.0 / std::mt19937::max() - 1;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Resonator::Output Resonator::filter(double input, double hz, double q) {
    const double g = std::tan(std::numbers::pi * std::min(hz, HIGHEST_HZ) / SAMPLE_RATE);
    const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
    const double low = _low + g * band;
    _band = 2 * band - _band;
    _low = 2 * low - _low;
    // The band grows by q at resonance; dividing by q brings its peak back to 1.
    return {low, band / q};
}

bool Timbre::exists(const std::string& name) {
    return PARTIALS.contains(name);
}

// An unknown name makes at() throw, so ask exists() first. The generator is held by reference and
// must outlive the timbre.
Timbre::Timbre(const std::string& name, double q, std::mt19937& random)
    : _partials(PARTIALS.at(name)), _q(q), _random(random) {
    if (name == "hiss")
        _kind = Kind::Hiss;
    else if (name == "rumble")
        _kind = Kind::Rumble;
    else if (name == "throat")
        _kind = Kind::Throat;
}

double Timbre::next(double hz, double progress) {
    // Adding up the phase keeps the wave unbroken as the pitch moves. It is not wrapped at a full
    // turn, since a ratio such as 2.57 would then jump.
    _phase += 2 * std::numbers::pi * hz / SAMPLE_RATE;
    if (_kind == Kind::Partials)
        return _sumPartials(hz, progress);
    if (_kind == Kind::Throat) {
        const double buzz = _sumPartials(hz, progress);
        // The two resonances stay put while the pitch moves, as those of a vowel do.
        return 3 * (_first.filter(buzz, VOWEL_HZ[0], VOWEL_Q).band + _second.filter(buzz, VOWEL_HZ[1], VOWEL_Q).band);
    }
    // A narrow filter lets less noise through; this makes every band about as loud as a sine.
    const double noise = randomSigned(_random) * std::sqrt(SAMPLE_RATE / (4 * hz));
    const Resonator::Output filtered = _first.filter(noise, hz, _q);
    // Rumble keeps all that lies below the pitch. Hiss is filtered twice for steeper sides, and
    // gains more the narrower q makes it.
    return _kind == Kind::Rumble ? filtered.low : _second.filter(filtered.band, hz, _q).band * std::sqrt(2 * _q);
}

double Timbre::_sumPartials(double hz, double progress) const {
    double sum = 0;
    // At 440 Hz only the first 34 harmonics of a saw stay under the limit.
    for (const Partial& partial : _partials)
        if (partial.ratio * hz < HIGHEST_HZ)
            sum += partial.gain * std::exp(-partial.decay * progress) * std::sin(partial.ratio * _phase);
    return sum;
}
