/*
 * Makes a player's voice from a strain. A strain is first transposed, chords and voices together;
 * a voice is then taken as written, derived from the tune, or built step by step from a figure and
 * the chords; last, the whole voice is moved by octaves into the instrument's range. The functions
 * work on copies or build new voices, so the score itself stays as it was.
 */
#include "Parts.h"

#include <algorithm>

namespace {

constexpr int MINOR_THIRD = 3;
constexpr int LOWEST_CHORD_NOTE = 53; // Close chords turn to mud below this F.

// General MIDI's percussion keys.
const std::map<char, int> DRUMS{{'B', 36}, {'S', 38}, {'L', 41}, {'M', 45}, {'H', 48},
                                {'C', 49}, {'T', 54}, {'K', 76}, {'W', 77}, {'G', 81}};

// Every chord is voiced upward from the same note, so that each of its voices moves as little as it can.
std::vector<int> closeVoicing(const Chord& chord, const Instrument& instrument) {
    std::vector<int> pitches;
    // C major from 53 gives 55, 60, 64 and 67. The search has no upper limit and relies on the
    // chord holding some pitch.
    for (int pitch = std::max(instrument.lowest, LOWEST_CHORD_NOTE); pitches.size() < 4; ++pitch)
        if (chord.holds(pitch))
            pitches.push_back(pitch);
    return pitches;
}

std::optional<std::vector<int>> pitchesOfStep(char step, const Chord& chord, const Instrument& instrument) {
    const auto lowest = [&](int interval) {
        // The lowest pitch of that name within the range. For a lowest note of 28 and root C: (0 +
        // 120 - 28) % 12 = 8, so 36. The ten octaves keep the remainder from going negative.
        return instrument.lowest + (chord.root + interval + 10 * OCTAVE - instrument.lowest) % OCTAVE;
    };
    std::vector<int> voicing = closeVoicing(chord, instrument);
    if (DRUMS.contains(step))
        return std::vector{DRUMS.at(step)};
    if (step >= 'a' && step <= 'd')
        return std::vector{voicing[step - 'a']};
    switch (step) {
    case '.':
    case '-': return std::vector<int>{};
    case '1': return std::vector{lowest(0)};
    case '3': return std::vector{lowest(0) + chord.intervals[1]};
    case '5': return std::vector{lowest(chord.intervals[2])};
    case '8': return std::vector{lowest(0) + OCTAVE};
    // A triad keeps three of the four voiced notes, and a chord of four keeps them all.
    case 'x': voicing.resize(chord.intervals.size()); return voicing;
    default: return std::nullopt;
    }
}

} // namespace

Strain transposed(Strain strain, int semitones) {
    // The added octave keeps the root within 0 to 11 for shifts down to -12: C lowered by 3
    // becomes 9.
    for (auto& [tick, chord] : strain.chords)
        chord.root = (chord.root + semitones + OCTAVE) % OCTAVE;
    for (auto& [name, voice] : strain.voices) {
        for (Note& note : voice) {
            for (int& pitch : note.pitches)
                pitch += semitones;
        }
    }
    return strain;
}

std::optional<Voice> fitToRange(Voice voice, const Instrument& instrument) {
    // Nearest shifts come first, and down before up. One note out of range rejects the shift for
    // the whole voice.
    for (const int octaves : {0, -1, 1, -2, 2, -3, 3}) {
        Voice moved = voice;
        bool fits = true;
        for (Note& note : moved) {
            for (int& pitch : note.pitches) {
                pitch += octaves * OCTAVE;
                fits = fits && pitch >= instrument.lowest && pitch <= instrument.highest;
            }
        }
        if (fits)
            return moved;
    }
    return std::nullopt;
}

Voice secondUnderTune(const Strain& strain) {
    Voice second;
    for (Note note : strain.voices.at("tune")) {
        const Chord& chord = strain.chordAt(note.start);
        if (!note.pitches.empty()) {
            int& pitch = note.pitches[0];
            // Addresses are compared, so the second holds on only under the very same chord entry,
            // and an equal chord entered later starts a new note.
            if (!chord.holds(pitch) && !second.empty() && &strain.chordAt(second.back().start) == &chord) {
                second.back().length += note.length;
                continue;
            }
            // At least a minor third down, then on to a chord note: under C major a tune on 64
            // tries 61 and settles on 60.
            for (pitch -= MINOR_THIRD; !chord.holds(pitch);)
                --pitch;
        }
        second.push_back(note);
    }
    return second;
}

std::optional<Voice> playFigure(const std::vector<std::string>& figure, const Strain& strain, int barLength,
                                const Instrument& instrument) {
    Voice voice;
    for (int bar = 0; bar * barLength < strain.length; ++bar) {
        const std::string& steps = figure[bar % figure.size()];
        if (barLength % steps.size() != 0)
            return std::nullopt;
        const int length = barLength / static_cast<int>(steps.size());
        int tick = bar * barLength;
        char sounding = '.';
        for (const char step : steps) {
            // A held note is struck afresh when the chord changes under it.
            const bool held = step == '-' && tick % barLength != 0 && !strain.chords.contains(tick);
            // Remembers the last real step, so that a hold across a chord change strikes that step
            // again on the new chord. It starts each bar as a rest, and so does a bar that opens
            // with '-'.
            sounding = step == '-' ? sounding : step;
            const auto pitches = pitchesOfStep(sounding, strain.chordAt(tick), instrument);
            if (!pitches)
                return std::nullopt;
            if (held)
                voice.back().length += length;
            else
                voice.push_back({tick, length, *pitches});
            tick += length;
        }
    }
    return voice;
}
