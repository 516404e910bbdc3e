#pragma once

#include <span>
#include <string>
#include <vector>

// Sound as it passes between the tools: raw 32-bit floats, full scale 1, with the channels interleaved.
using Samples = std::vector<float>;

inline constexpr int SAMPLE_RATE = 44100;

std::size_t framesIn(double seconds);
double fromDecibels(double decibels);
double peakOf(std::span<const float> samples);
double rmsOf(std::span<const float> samples);
void amplify(Samples& samples, double gain);

// The samples with the deep bass turned down, as the ear hears them: loudness is measured on these.
Samples asHeard(Samples samples, int channels);

// Drops the end from where it stays below the floor, and fades what is then the end.
void trimTail(Samples& samples, int channels, double floor);

Samples readSamples(const std::string& path);
bool writeSamples(const std::string& path, const Samples& samples);
