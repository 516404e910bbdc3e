/*
 * Turns the lines of a score into strains, chords and passes, then checks that they fit together.
 * ScoreReader takes the lines in order, because a field sets the key, strain or voice that the
 * music after it uses. Ticks run on within a voice from line to line, while chords are filed under
 * the strain by tick, so its voices share them. If the source has no fault after reading,
 * readScore checks the strains, which also sets their lengths, and then the passes.
 */
#include "Score.h"

#include "Source.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// Four ticks, so the halves that _readLength allows are still whole ticks.
constexpr int EIGHTH = TICKS_PER_WHOLE_NOTE / 8;
constexpr int MIDDLE_C = 60;
constexpr std::string_view LETTERS = "C D EF G A B"; // Each at its semitone.
// Sharps join a key signature in this order and flats in the reverse, so a letter's place tells
// whether the key alters it.
constexpr std::string_view CIRCLE_OF_FIFTHS = "FCGDAEB";

// Sharps to add to those of the major key on the same note: D major has 2, so D Dorian has 2 - 2 =
// 0.
const std::map<std::string, int> SHARPS_OF_MODE{{"", 0}, {"Mix", -1}, {"Dor", -2}, {"m", -3}, {"Phr", -4}};
const std::map<std::string, std::vector<int>> CHORD_KINDS{{"", {0, 4, 7}},      {"m", {0, 3, 7}},
                                                          {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
                                                          {"dim", {0, 3, 6}},   {"sus", {0, 5, 7}}};

bool isLetter(char c) {
    return c >= 'A' && c <= 'G';
}

// "Bbm" is the letter B, one semitone down, with the suffix "m".
struct NoteName {
    char letter = 0;
    int accidental = 0;
    std::string suffix;

    explicit NoteName(const std::string& text) {
        // The letter stays 0, which isLetter refuses. Going on would make substr(1) throw on an
        // empty text.
        if (text.empty())
            return;
        letter = text[0];
        // For a single letter text[1] is the terminating null, which leaves the accidental at 0.
        accidental = (text[1] == '#') - (text[1] == 'b');
        suffix = text.substr(accidental ? 2 : 1);
    }
};

// Reads the subset of ABC that content/music/README.md describes.
class ScoreReader {
public:
    explicit ScoreReader(Source& source) : _source(source) {}

    Score read() {
        for (const Source::Line& line : _source.lines()) {
            _line = line.number;
            // Commands must be tested before comments, since they begin with '%' too.
            if (line.words[0] == "%%play")
                _readPass(line.words);
            else if (line.words[0] == "%%once")
                _score.loops = false;
            else if (line.text[0] == '%')
                continue;
            else if (line.text[1] == ':')
                _readField(line.text[0], line.text.substr(2));
            else
                _readMusic(line.text);
        }
        return _score;
    }

private:
    void _fault(const std::string& what) { _source.fault(_line, what); }

    void _readPass(const std::vector<std::string>& words) {
        if (words.size() < 3)
            return _fault("a pass needs a strain and a player");
        // The strain is one character and the rest is the transposition: "A-2" plays strain A two
        // semitones lower.
        Pass pass{.strain = words[1].substr(0, 1), .line = _line};
        if (words[1].size() > 1)
            pass.transposition = static_cast<int>(_source.number(_line, words[1].substr(1)));
        for (std::size_t i = 2; i < words.size(); ++i) {
            const auto names = split(words[i], ':');
            if (names.size() != 2)
                return _fault("'" + words[i] + "' is not instrument:part");
            pass.players.push_back({names[0], names[1]});
        }
        _score.passes.push_back(pass);
    }

    void _readField(char field, const std::string& value) {
        bool understood = true;
        switch (field) {
        case 'M':
            // A unit of 4 or 8 keeps barLength() exact: 6/8 gives 32 * 6 / 8 = 24 ticks.
            understood = std::sscanf(value.c_str(), "%d/%d", &_score.beats, &_score.beatUnit) == 2 &&
                         _score.beats > 1 && (_score.beatUnit == 4 || _score.beatUnit == 8);
            break;
        case 'Q':
            understood =
                std::sscanf(value.c_str(), "1/4=%d", &_score.quartersPerMinute) == 1 && _score.quartersPerMinute > 0;
            break;
        // Lengths are counted in the fixed EIGHTH, so no other unit can be accepted.
        case 'L': understood = value == "1/8"; break;
        case 'K': understood = _readKey(NoteName(value)); break;
        case 'P':
            // Each strain starts in the tune, whichever voice was being written before. Its line
            // is kept for faults that concern the strain as a whole.
            _strain = value;
            _voice = "tune";
            _score.strains[_strain].line = _line;
            break;
        case 'V': _voice = value; break;
        default: understood = field == 'X' || field == 'T';
        }
        if (!understood)
            _source.fault(_line, std::string("cannot read the field ") + field + ":" + value);
    }

    bool _readKey(const NoteName& key) {
        if (!isLetter(key.letter) || !SHARPS_OF_MODE.contains(key.suffix))
            return false;
        // C stands at place 1 and has no sharps, hence the - 1. An accidental on the key note
        // moves it by seven: "Bbm" gives 5 - 7 - 3 = -5, five flats.
        const int fifthsAboveC = static_cast<int>(CIRCLE_OF_FIFTHS.find(key.letter)) - 1;
        _sharps = fifthsAboveC + 7 * key.accidental + SHARPS_OF_MODE.at(key.suffix);
        return true;
    }

    // A line holds whole bars, each closed by a bar line.
    void _readMusic(const std::string& text) {
        // Made on first use. The reference stays good while _readChord adds chords, as those go
        // into another map.
        Voice& voice = _score.strains[_strain].voices[_voice];
        int bar = 0;
        for (const std::string& notes : split(text, '|')) {
            ++bar;
            // Each bar starts where the voice really ends, so one bar of the wrong length does not
            // put the following ones at fault.
            const int start = voice.empty() ? 0 : voice.back().start + voice.back().length;
            if (_readBar(notes.c_str(), start, voice) != start + _score.barLength())
                _fault("bar " + std::to_string(bar) + " of the line has the wrong length");
        }
    }

    // Appends the notes of one bar to the voice and returns the tick after the last. Each turn of
    // the loop moves on by at least one character, even past one that cannot be read, so the loop
    // ends.
    int _readBar(const char* at, int tick, Voice& voice) {
        _accidentals.clear();
        while (*at) {
            if (*at == ' ') {
                ++at;
            } else if (*at == '"') {
                _readChord(at, tick);
            } else {
                // A rest is stored as a note without pitches. It has to be there, because the next
                // start is worked out from the last note.
                Note note{.start = tick, .line = _line};
                if (*at == 'z')
                    ++at;
                else
                    note.pitches = {_readPitch(at)};
                note.length = _readLength(at);
                tick += note.length;
                voice.push_back(note);
            }
        }
        return tick;
    }

    // Files the chord at the tick where the next note will start. It takes no time itself, and a
    // later chord at the same tick, perhaps from another voice, replaces it.
    void _readChord(const char*& at, int tick) {
        std::string symbol;
        for (++at; *at && *at != '"'; ++at)
            symbol += *at;
        // Steps over the closing quote only if there is one; otherwise the pointer must stay on
        // the terminating null for _readBar to stop.
        at += *at == '"';
        const NoteName name(symbol);
        if (!isLetter(name.letter) || !CHORD_KINDS.contains(name.suffix))
            return _fault("unknown chord '" + symbol + "'");
        // Adding an octave before the remainder keeps Cb from going negative: 0 - 1 + 12 gives 11,
        // a B.
        const int root = static_cast<int>(LETTERS.find(name.letter)) + name.accidental;
        _score.strains[_strain].chords[tick] = {(root + OCTAVE) % OCTAVE, CHORD_KINDS.at(name.suffix)};
    }

    // Reads accidental, letter and octave marks, in that order. "C" is 60, "c" is 72 and "C," is
    // 48.
    int _readPitch(const char*& at) {
        // An accidental with nothing after it is not taken as a sign, so the next read stays
        // inside the text and faults the character instead.
        const char sign = at[1] && (*at == '^' || *at == '_' || *at == '=') ? *at++ : 0;
        const char written = *at++;
        const char letter = static_cast<char>(std::toupper(written));
        if (!isLetter(letter)) {
            _fault(std::string("cannot read '") + written + "'");
            return MIDDLE_C;
        }
        int pitch = MIDDLE_C + static_cast<int>(LETTERS.find(letter)) + (written == letter ? 0 : OCTAVE);
        for (; *at == ',' || *at == '\''; ++at)
            pitch += *at == ',' ? -OCTAVE : OCTAVE;

        // Kept by letter alone, so it holds in every octave until _readBar clears it. A natural
        // stores 0, which still overrides the key below.
        if (sign)
            _accidentals[letter] = (sign == '^') - (sign == '_');
        if (_accidentals.contains(letter))
            return pitch + _accidentals[letter];
        const int place = static_cast<int>(CIRCLE_OF_FIFTHS.find(letter));
        // With two sharps, places 0 and 1 (F and C) are raised; with two flats, places 5 and 6 (E
        // and B) are lowered.
        return pitch + (place < _sharps) - (place >= 7 + _sharps);
    }

    // No digits count as one eighth. "3" is 12 ticks, "/" or "/2" is 2, and "3/2" is 6.
    static int _readLength(const char*& at) {
        int eighths = 0;
        for (; std::isdigit(*at); ++at)
            eighths = eighths * 10 + (*at - '0');
        const int length = std::max(eighths, 1) * EIGHTH;
        if (*at != '/')
            return length;
        // Another divisor is left unread, so its digit is faulted as a note.
        at += at[1] == '2' ? 2 : 1;
        return length / 2;
    }

    Source& _source;
    Score _score;
    int _line = 0;
    int _sharps = 0;                  // Of the key; flats count below zero.
    std::map<char, int> _accidentals; // By letter, to the end of the bar.
    std::string _strain = "A";
    std::string _voice = "tune";
};

// A note struck on a strong beat belongs to the chord, or leans on a neighbour that does and follows it.
void checkHarmony(const Score& score, const Strain& strain, const Voice& voice, Source& source) {
    // Two strong beats to a bar of four or six, otherwise just the first: every 16 ticks in 4/4,
    // 12 in 6/8 and 24 in 3/4.
    const int strongBeat = score.barLength() / (score.beats == 4 || score.beats == 6 ? 2 : 1);
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const Note& note = voice[i];
        // Needs a chord at tick 0, which checkStrain has made sure of; chordAt would otherwise
        // step back before the first chord.
        const Chord& chord = strain.chordAt(note.start);
        if (note.pitches.empty() || note.start % strongBeat != 0 || chord.holds(note.pitches[0]))
            continue;
        // The next note must lie within two semitones and in this same chord, even if a new chord
        // has begun by then. The last note of a voice has nothing to resolve to.
        const bool resolves = i + 1 < voice.size() && !voice[i + 1].pitches.empty() &&
                              std::abs(voice[i + 1].pitches[0] - note.pitches[0]) <= 2 &&
                              chord.holds(voice[i + 1].pitches[0]);
        if (!resolves)
            source.fault(note.line, "a strong beat clashes with its chord in bar " +
                                        std::to_string(note.start / score.barLength() + 1) + " of the strain");
    }
}

void checkStrain(const Score& score, Strain& strain, Source& source) {
    // Without these neither the length nor the harmony can be worked out, so the other checks are
    // skipped.
    if (!strain.chords.contains(0) || !strain.voices.contains("tune"))
        return source.fault(strain.line, "a strain begins with a tune under a chord");
    const auto lengthOf = [](const Voice& voice) {
        return voice.empty() ? 0 : voice.back().start + voice.back().length;
    };
    strain.length = lengthOf(strain.voices["tune"]);
    for (const auto& [name, voice] : strain.voices) {
        if (lengthOf(voice) != strain.length)
            source.fault(strain.line, "the voice '" + name + "' is not as long as the tune");
        checkHarmony(score, strain, voice, source);
    }
}

} // namespace

bool Chord::holds(int pitch) const {
    // Compares regardless of octave: F (65) over G7 (root 7) is (65 - 7 + 12) % 12 = 10, its
    // seventh.
    return std::ranges::count(intervals, (pitch - root + OCTAVE) % OCTAVE) > 0;
}

// Needs the lengths set by checkStrain, and at() throws on an unknown strain, so call it only on a
// score without faults. At 120 quarters a minute, 256 ticks are 32 quarters, or 16 seconds.
double Score::seconds() const {
    int ticks = 0;
    for (const Pass& pass : passes)
        ticks += strains.at(pass.strain).length;
    return ticks * 4.0 / TICKS_PER_WHOLE_NOTE * 60 / quartersPerMinute;
}

Score readScore(Source& source) {
    Score score = ScoreReader(source).read();
    // A half-read score would only bring on misleading further faults.
    if (!source.faults().empty())
        return score;
    for (auto& [name, strain] : score.strains)
        checkStrain(score, strain, source);
    for (const Pass& pass : score.passes)
        if (!score.strains.contains(pass.strain))
            source.fault(pass.line, "unknown strain '" + pass.strain + "'");
    if (score.passes.empty())
        source.fault(1, "nothing is played");
    return score;
}
