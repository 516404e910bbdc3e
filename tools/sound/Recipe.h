#pragma once

#include <string>
#include <vector>

class Source;

// An effect is a few layers, each one timbre struck once or several times. content/sounds/effects.txt explains the
// fields. Times are in seconds and pitches in Hz.
struct Layer {
    std::string timbre;
    double start = 0;
    double length = 0;
    std::vector<double> pitches;
    double gain = 1;

    double attack = 0.001;
    double decay = 5;
    double q = 1;
    double low = 0;
    double vibratoRate = 0;
    double vibratoDepth = 0;
    double flutterRate = 0;
    double flutterDepth = 0;

    int times = 1;
    double gap = 0;
    double fade = 1;
    double scatter = 0;
    std::vector<double> steps{0};
};

struct Recipe {
    std::string name;
    double loudness = 0; // dB.
    double room = 0;
    std::vector<Layer> layers;
};

Recipe readRecipe(Source& source);
