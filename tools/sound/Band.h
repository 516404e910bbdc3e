#pragma once

#include <map>
#include <string>
#include <vector>

class Source;

// Pitches are MIDI note numbers: 60 is middle C.
struct Instrument {
    int program = 0; // General MIDI, from 0.
    int lowest = 0;
    int highest = 0;
    int volume = 0; // 0 to 127.
    int pan = 0;    // 0 left, 127 right.
};

// The castle's players, and the figures with which they accompany a tune. A figure is one string of steps a bar.
struct Band {
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<std::string>> figures;
};

Band readBand(Source& source);
