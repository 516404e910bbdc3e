/*
 * Measures, shapes and stores interleaved samples, where a frame is one sample for each channel.
 * Gains and floors are plain factors, which fromDecibels supplies: -20 dB is 0.1.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace {

constexpr double DEEP_BASS_HZ = 120;
constexpr double END_FADE_SECONDS = 0.015;

} // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Needs at least one sample, as the energy is divided by their count.
double rmsOf(std::span<const float> samples) {
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / samples.size());
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples)
        sample *= gain;
}

// Follows the slow part of each channel with a one-pole low-pass and subtracts it, which leaves
// what lies above the deep bass.
Samples asHeard(Samples samples, int channels) {
    std::vector<double> bass(channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        low += (samples[i] - low) * 2 * std::numbers::pi * DEEP_BASS_HZ / SAMPLE_RATE;
        samples[i] -= low;
    }
    return samples;
}

void trimTail(Samples& samples, int channels, double floor) {
    std::size_t frames = samples.size() / channels;
    // One channel at or above the floor is enough to keep a frame.
    while (frames > 0 && peakOf({&samples[(frames - 1) * channels], static_cast<std::size_t>(channels)}) < floor)
        --frames;
    samples.resize(frames * channels);
    // The fade counts back from the end, so the last sample becomes 0. A short sound fades over
    // its whole length.
    const std::size_t fade = std::min(samples.size(), framesIn(END_FADE_SECONDS) * channels);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

Samples readSamples(const std::string& path) {
    // Opened at its end, so that tellg gives the size. A file that cannot be opened yields no
    // samples.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    Samples samples(file ? file.tellg() / sizeof(float) : 0);
    file.seekg(0).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    return samples;
}

bool writeSamples(const std::string& path, const Samples& samples) {
    std::ofstream file(path, std::ios::binary);
    // Flushed before the check, so that a failed write of buffered data is reported too.
    return file.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)).flush().good();
}
