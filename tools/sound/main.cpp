// The steps of the sound build that abc2midi, fluidsynth and sox do not do.

#include "Arrangement.h"
#include "Master.h"
#include "Source.h"
#include "Synthesiser.h"

#include <cstdio>
#include <fstream>

namespace {

bool isFaultless(const Source& source) {
    // Faults are never cleared, so a second call on the same source would print earlier ones
    // again; callers stop at the first failure.
    std::fputs(source.faults().c_str(), stderr);
    return source.faults().empty();
}

bool arrangeScore(const std::string& scorePath, const std::string& bandPath, const std::string& output) {
    Source bandSource = Source::read(bandPath);
    Source source = Source::read(scorePath);
    const Band band = readBand(bandSource);
    const Score score = readScore(source);
    // A faulty band ends the test, so the faults of the score are printed once the band has none.
    if (!isFaultless(bandSource) || !isFaultless(source))
        return false;
    const std::string fullScore = arrange(score, band, source);
    // The output is opened only if arranging found no fault, which leaves an earlier file
    // untouched. Flushing brings a failed write to light before the stream is tested.
    return isFaultless(source) && (std::ofstream(output) << fullScore).flush();
}

bool masterTrack(const std::string& scorePath, const std::string& performance, const std::string& output) {
    Source source = Source::read(scorePath);
    const Score score = readScore(source);
    if (!isFaultless(source))
        return false;
    // The length of the score is known only once readScore has passed it, hence the check above.
    const Samples track = master(readSamples(performance), score.seconds(), score.loops);
    if (track.empty())
        source.fault(1, "the performance is silent or shorter than the score");
    return isFaultless(source) && writeSamples(output, track);
}

bool synthesiseEffect(const std::string& recipePath, const std::string& output) {
    Source source = Source::read(recipePath);
    const Recipe recipe = readRecipe(source);
    // Synthesis runs only after the recipe has passed, as && stops at the first failure.
    return isFaultless(source) && writeSamples(output, synthesise(recipe));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv, argv + argc);
    // The count includes the program's own name. Negating turns success into exit status 0 and
    // failure into 1, while wrong usage gives 2.
    if (argc == 5 && words[1] == "arrange")
        return !arrangeScore(words[2], words[3], words[4]);
    if (argc == 5 && words[1] == "master")
        return !masterTrack(words[2], words[3], words[4]);
    if (argc == 4 && words[1] == "effect")
        return !synthesiseEffect(words[2], words[3]);
    std::fputs("usage: sound_tool arrange <score> <band> <full score>\n"
               "       sound_tool master <score> <performance> <track>\n"
               "       sound_tool effect <recipe> <effect>\n",
               stderr);
    return 2;
}
