/*
 * Renders a recipe by adding every strike of every layer into one growing mix, then adds echoes,
 * sets the level and trims the end. One random generator runs through all layers, so their order
 * and number of strikes affect what comes later. The level is set after the echoes, because they
 * add to both loudness and peak.
 */
#include "Synthesiser.h"

#include "Timbre.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double CEILING = 0.75;
constexpr double INAUDIBLE_DB = -60;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.05;
constexpr double RELEASE_SHARE = 0.2; // Of a strike, over which it is brought down to nothing.

// The courtyard: a few echoes that feed back, duller each time round.
constexpr double ECHO_SECONDS[]{0.0297, 0.0371, 0.0411, 0.0437, 0.0533};
constexpr double ECHO_FEEDBACK = 0.7;
constexpr double ECHO_BRIGHTNESS = 0.45;
// The slowest echo comes round about 18 times in this second, which leaves at most about 0.7^18,
// or 0.0016, of it.
constexpr double ECHO_TAIL_SECONDS = 1;

double wave(double rate, double time) {
    return std::sin(2 * std::numbers::pi * rate * time);
}

// Moves by equal ratios, not equal steps in hertz: halfway from 200 to 400 is 283. A single pitch
// stays constant, but the list must not be empty nor hold a zero.
double glide(const std::vector<double>& pitches, double progress) {
    const double place = progress * (pitches.size() - 1);
    const std::size_t from = static_cast<std::size_t>(place);
    const std::size_t to = std::min(from + 1, pitches.size() - 1);
    return pitches[from] * std::pow(pitches[to] / pitches[from], place - from);
}

double envelope(const Layer& layer, double time) {
    if (time < layer.attack)
        return time / layer.attack;
    const double progress = (time - layer.attack) / (layer.length - layer.attack);
    // The decay alone never reaches zero, so the last fifth is also faded in a straight line: at
    // progress 0.9 the factor is 0.1 / 0.2 = 0.5.
    return std::exp(-layer.decay * progress) * std::min(1.0, (1 - progress) / RELEASE_SHARE);
}

void strike(Samples& mix, const Layer& layer, double start, double pitchRatio, double gain, std::mt19937& random) {
    const std::size_t first = framesIn(start);
    const std::size_t length = framesIn(layer.length);
    // Only ever grows, so a short strike does not cut off an earlier, longer one.
    mix.resize(std::max(mix.size(), first + length));
    // The oscillator and filters are new for each strike, so nothing rings over from the last.
    Timbre timbre(layer.timbre, layer.q, random);
    Resonator muffle;
    for (std::size_t i = 0; i < length; ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double progress = static_cast<double>(i) / length;
        const double vibrato = 1 + layer.vibratoDepth * wave(layer.vibratoRate, time);
        // Swings between 1 and 1 - depth, so flutter never makes the sound louder.
        const double flutter = 1 - layer.flutterDepth * (1 - wave(layer.flutterRate, time)) / 2;
        double sample = timbre.next(glide(layer.pitches, progress) * pitchRatio * vibrato, progress);
        if (layer.low > 0)
            sample = muffle.filter(sample, layer.low, layer.q).low;
        mix[first + i] += sample * envelope(layer, time) * flutter * gain;
    }
}

void playLayer(Samples& mix, const Layer& layer, std::mt19937& random) {
    double start = layer.start;
    double gain = layer.gain;
    for (int i = 0; i < layer.times; ++i) {
        // Steps repeat in a cycle and must not be empty. A step of 12 doubles the pitch.
        const double octaves = layer.steps[i % layer.steps.size()] / 12 + layer.scatter * randomSigned(random);
        strike(mix, layer, start, std::exp2(octaves), gain, random);
        // The gap varies by ratio, so it stays positive: a scatter of 0.5 makes it from half to
        // twice as long.
        start += layer.gap * std::exp2(2 * layer.scatter * randomSigned(random));
        gain *= layer.fade;
    }
}

void addRoom(Samples& mix, double room) {
    mix.resize(mix.size() + framesIn(ECHO_TAIL_SECONDS));
    // Every echo is fed from this copy; fed from the mix, each would also repeat the echoes before
    // it.
    const Samples dry = mix;
    for (const double seconds : ECHO_SECONDS) {
        Samples delay(framesIn(seconds));
        double dulled = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // Holds what was written one delay ago, so it must be read before it is overwritten
            // below.
            float& slot = delay[i % delay.size()];
            dulled += (slot - dulled) * ECHO_BRIGHTNESS;
            mix[i] += dulled * room / std::size(ECHO_SECONDS);
            slot = dry[i] + dulled * ECHO_FEEDBACK;
        }
    }
}

double loudestMoment(const Samples& mix) {
    const Samples heard = asHeard(mix, 1);
    const std::size_t window = framesIn(LOUDNESS_WINDOW_SECONDS);
    double loudest = 0;
    // Windows overlap by three quarters, so a short burst is not missed by falling across two of
    // them.
    for (std::size_t i = 0; i + window <= heard.size(); i += window / 4)
        loudest = std::max(loudest, rmsOf({&heard[i], window}));
    return loudest;
}

} // namespace

Samples synthesise(const Recipe& recipe) {
    // Seeding from the name makes each build repeatable, and means that renaming a recipe can
    // change its sound.
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    std::mt19937 random(seed);
    Samples mix;
    for (const Layer& layer : recipe.layers)
        playLayer(mix, layer, random);
    addRoom(mix, recipe.room);
    // The smaller gain wins: if the loudness asks for 3 but the peak is 0.5, the ceiling allows
    // 0.75 / 0.5 = 1.5.
    amplify(mix, std::min(fromDecibels(recipe.loudness) / loudestMoment(mix), CEILING / peakOf(mix)));
    // Must follow the gain, as the floor is measured against the final level.
    trimTail(mix, 1, fromDecibels(INAUDIBLE_DB));
    return mix;
}
