#pragma once

#include <map>
#include <string>
#include <vector>

class Source;

// A track as its composer wrote it: strains of melody under chord symbols, and the passes in which the band plays them.
// Times are in ticks from the start of the strain.

inline constexpr int TICKS_PER_WHOLE_NOTE = 32;
inline constexpr int OCTAVE = 12;

struct Note {
    int start = 0;
    int length = 0;
    std::vector<int> pitches; // None for a rest.
    int line = 0;
};
using Voice = std::vector<Note>;

struct Chord {
    int root = 0;               // Semitones above C.
    std::vector<int> intervals; // Semitones above the root: itself, third, fifth and perhaps seventh.

    bool holds(int pitch) const;
};

struct Strain {
    std::map<std::string, Voice> voices;
    std::map<int, Chord> chords; // By the tick at which each begins.
    int length = 0;
    int line = 0;

    const Chord& chordAt(int tick) const { return std::prev(chords.upper_bound(tick))->second; }
};

struct Pass {
    struct Player {
        std::string instrument;
        std::string part;
    };

    std::string strain;
    int transposition = 0; // Semitones.
    std::vector<Player> players;
    int line = 0;
};

struct Score {
    int beats = 4;
    int beatUnit = 4;
    int quartersPerMinute = 120;
    bool loops = true;
    std::map<std::string, Strain> strains;
    std::vector<Pass> passes;

    int barLength() const { return TICKS_PER_WHOLE_NOTE * beats / beatUnit; }
    double seconds() const;
};

// Reads and proofreads a score. It is fit for use only if the source has no faults afterwards.
Score readScore(Source& source);
