/*
 * Turns a score and a band into ABC text with MIDI directives. The text goes staff by staff, and
 * within a staff pass by pass: a pass either gives the staff a player, whose part is transposed,
 * found or made up, fitted to the instrument and spelled out, or fills the same bars with rests,
 * which keeps the staves aligned. Problems are reported to the source with the line of the pass.
 * The pieces share one output stream, so the order of the writes is the order of the score.
 */
#include "Arrangement.h"

#include "Parts.h"
#include "Source.h"

#include <algorithm>
#include <sstream>

namespace {

// Two sets of seven channels and the drums' own make 15 of MIDI's 16. The first set is 1 to 7, the
// second 8, 9 and 11 to 15.
constexpr std::size_t MOST_PLAYERS = 7;
constexpr int DRUM_CHANNEL = 10;
constexpr int RING_OUT_BARS = 3;
constexpr int REVERB_SEND = 60;

// Key velocities on the first beat of the bar, on its other strong beats and between them.
constexpr std::string_view TUNE_ACCENTS = "108 102 95";
constexpr std::string_view INNER_VOICE_ACCENTS = "82 79 74";
constexpr std::string_view LINE_FIGURE_ACCENTS = "88 80 70";
constexpr std::string_view CHORD_FIGURE_ACCENTS = "66 62 56";

// Middle C, 60, gives octave 0 and "=C"; 48 gives "=C,", 72 "=c" and 84 "=c'". Naturals are marked
// too, because in ABC an accidental holds until the end of the bar. Pitches must not be negative.
std::string spell(int pitch) {
    static constexpr const char* NAMES[OCTAVE]{"=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"};
    const int octave = pitch / OCTAVE - 5;
    std::string name = NAMES[pitch % OCTAVE];
    if (octave <= 0)
        return name + std::string(-octave, ',');
    name[1] += 'a' - 'A';
    return name + std::string(octave - 1, '\'');
}

// A staff alternates between two channels, so that one pass rings on undisturbed as the next changes instruments.
int channelOf(std::size_t staff, std::size_t pass) {
    // Staff 2 in pass 1 comes to 1 + 2 + 7 = 10, the drums' channel, and so moves up to 11.
    const int channel = static_cast<int>(1 + staff + pass % 2 * MOST_PLAYERS);
    return channel < DRUM_CHANNEL ? channel : channel + 1;
}

// Good for one call of write(), since the text gathers in `_abc` and is not cleared.
class Arranger {
public:
    Arranger(const Score& score, const Band& band, Source& source) : _score(score), _band(band), _source(source) {}

    // The first player of every pass shares one staff, the second another, and so on.
    std::string write() {
        _abc << "X:1\nT:Full score\nM:" << _score.beats << '/' << _score.beatUnit << "\nL:1/" << TICKS_PER_WHOLE_NOTE
             << "\nQ:1/4=" << _score.quartersPerMinute << "\nK:C\n";
        std::size_t staves = 0;
        for (const Pass& pass : _score.passes) {
            staves = std::max(staves, pass.players.size());
            if (pass.players.size() > MOST_PLAYERS)
                _source.fault(pass.line, "too many players");
        }
        for (std::size_t staff = 0; staff < staves; ++staff) {
            _abc << "V:" << staff + 1 << '\n';
            for (std::size_t i = 0; i < _score.passes.size(); ++i) {
                const Pass& pass = _score.passes[i];
                if (staff < pass.players.size())
                    _writePlayer(pass, pass.players[staff], channelOf(staff, i));
                else
                    _writeRest(_score.strains.at(pass.strain).length / _score.barLength());
            }
            // The synthesiser stops at the last event, so an idle one follows the time that the reverb needs.
            _writeRest(RING_OUT_BARS);
            _abc << "%%MIDI control 64 0\n";
            _writeRest(1);
        }
        return _abc.str();
    }

private:
    void _writePlayer(const Pass& pass, const Pass::Player& player, int channel) {
        if (!_band.instruments.contains(player.instrument))
            return _source.fault(pass.line, "unknown instrument '" + player.instrument + "'");
        const Instrument& instrument = _band.instruments.at(player.instrument);
        const Strain strain = transposed(_score.strains.at(pass.strain), pass.transposition);

        std::optional<Voice> voice;
        std::string_view accents = player.part == "tune" ? TUNE_ACCENTS : INNER_VOICE_ACCENTS;
        // A written voice wins over a made-up second, and that over a figure of the same name. The
        // second needs the strain to have a "tune".
        if (strain.voices.contains(player.part)) {
            voice = strain.voices.at(player.part);
        } else if (player.part == "second") {
            voice = secondUnderTune(strain);
        } else if (_band.figures.contains(player.part)) {
            const auto& figure = _band.figures.at(player.part);
            voice = playFigure(figure, strain, _score.barLength(), instrument);
            // The first bar of a figure decides for all of it: a single chord step there makes the
            // whole figure play at the softer chord velocities.
            accents =
                figure[0].find_first_of("abcdx") == std::string::npos ? LINE_FIGURE_ACCENTS : CHORD_FIGURE_ACCENTS;
        }
        if (!voice)
            return _source.fault(pass.line, "'" + player.part + "' is no voice, nor a figure that fits the bar");
        // Drums pass through here as well. Their range has to span the percussion keys in use, or
        // a shift by octaves would turn them into other drums.
        voice = fitToRange(*voice, instrument);
        if (!voice)
            return _source.fault(pass.line, "'" + player.part + "' is out of range for the " + player.instrument);

        // Written anew for each pass, because the next player on this channel may use another
        // instrument. The last number spaces the strong beats: 3 for 3 or 6 beats, 2 for 4.
        _abc << "%%MIDI channel " << (player.instrument == "drums" ? DRUM_CHANNEL : channel) << "\n%%MIDI program "
             << instrument.program << "\n%%MIDI control 7 " << instrument.volume << "\n%%MIDI control 10 "
             << instrument.pan << "\n%%MIDI control 91 " << REVERB_SEND << "\n%%MIDI beat " << accents << ' '
             << (_score.beats % 3 == 0 ? 3 : 2) << '\n';
        _writeNotes(*voice);
    }

    void _writeNotes(const Voice& voice) {
        for (const Note& note : voice) {
            const bool isChord = note.pitches.size() > 1;
            _abc << (note.pitches.empty() ? "z" : isChord ? "[" : "");
            for (const int pitch : note.pitches)
                _abc << spell(pitch);
            _abc << (isChord ? "]" : "") << note.length;
            // Bar lines come from the ticks, so the voice has to run from tick 0 without gaps.
            _abc << ((note.start + note.length) % _score.barLength() == 0 ? " |\n" : " ");
        }
    }

    void _writeRest(int bars) {
        for (int bar = 0; bar < bars; ++bar)
            _abc << 'z' << _score.barLength() << " |\n";
    }

    const Score& _score;
    const Band& _band;
    Source& _source;
    std::ostringstream _abc;
};

} // namespace

std::string arrange(const Score& score, const Band& band, Source& source) {
    return Arranger(score, band, source).write();
}
