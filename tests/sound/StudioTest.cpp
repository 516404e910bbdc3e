/*
 * Feeds short texts to the tools that build the music and effects. Tunes go through readScore()
 * and arrange(), effects through readRecipe(), and finished sound through master(). Readers
 * collect their complaints in the Source, where the tests look for file name and line number.
 */
#include "Arrangement.h"
#include "Master.h"
#include "Recipe.h"
#include "Source.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

struct Arranged {
    std::string fullScore;
    std::string faults;
};

// The pass is on line 2, the strain opens on line 4 and its music starts on line 5.
Arranged arrangeInG(const std::string& pass, const std::string& music) {
    // The waltz figure has three marks and so does not fit the 4/4 bar used below.
    Source players("band.txt", "instrument lute 24 55 79 100 64\nfigure held 1---\nfigure waltz 1xx\n");
    Source source("Air.abc", "M:4/4\n%%play " + pass + "\nK:G\nP:A\n" + music);
    const Score score = readScore(source);
    // arrange() runs only on a score read without faults, and it adds its own to the same source,
    // so they are collected after it.
    const std::string fullScore = source.faults().empty() ? arrange(score, readBand(players), source) : "";
    return {fullScore, source.faults()};
}

TEST(Score, IsWrittenOutWithItsKeyAccidentalsAndAccompaniment) {
    const Arranged air = arrangeInG("A lute:tune lute:held", R"("G"G3/F/ ^cc "D"d2 A,2 | "C"c8 |)");
    EXPECT_EQ(air.faults, "");
    // A plain note of the tune is written as 4, so G3/ gives 6 and F/ gives 2. F is sharp by the
    // key. The sharp on the first c holds for the second, and the bar line ends it, so the next
    // bar has =c.
    EXPECT_THAT(air.fullScore, HasSubstr("=G6 ^F2 ^c4 ^c4 =d8 =A,8 |\n=c32 |"));
    // The held figure sounds each chord's root for as long as the chord lasts: half a bar of G,
    // half of D, then a whole bar of C.
    EXPECT_THAT(air.fullScore, HasSubstr("=G,16 =D16 |\n=C32 |"));
    // Raised by 2, the g becomes a, which comes out an octave lower as =A.
    EXPECT_THAT(arrangeInG("A+2 lute:tune", R"("G"g8 |)").fullScore, HasSubstr("=A32 |")) << "an octave down, to fit";
}

TEST(Score, FaultsNameTheFileAndLine) {
    const struct {
        const char *pass, *music, *fault;
    } cases[]{
        {"A lute:tune", R"("G"G8 | G6 G |)", "Air.abc:5: bar 2 of the line has the wrong length"},
        {"A lute:tune", "\"G\"G8 | G8 |\nV:counter\nD8 |", "Air.abc:4: the voice 'counter' is not as long"},
        {"A kazoo:tune", R"("G"G8 |)", "Air.abc:2: unknown instrument 'kazoo'"},
        {"B lute:tune", R"("G"G8 |)", "Air.abc:2: unknown strain 'B'"},
        {"A lute:waltz", R"("G"G8 |)", "Air.abc:2: 'waltz' is no voice, nor a figure that fits"},
        {"A lute:tune", R"("G"G,4 g'4 |)", "Air.abc:2: 'tune' is out of range for the lute"},
        {"A lute:tune", R"("G"G4 c2 G2 |)", "Air.abc:5: a strong beat clashes"},
        {"A lute:tune", R"("H"G8 |)", "Air.abc:5: unknown chord 'H'"},
        {"A lute:tune", "G8 |", "Air.abc:4: a strain begins with a tune under a chord"},
    };
    for (const auto& [pass, music, fault] : cases)
        EXPECT_THAT(arrangeInG(pass, music).faults, HasSubstr(fault));
}

TEST(Recipe, FaultsNameTheEffect) {
    for (const std::string layer :
         {"kazoo 0 50 440 1", "sine 0 50 high 1", "sine 0 50 440 1 repeat=2", "sine 0 0 440 1"}) {
        Source source("SFXToot.txt", "SFXToot -20 0\n " + layer);
        readRecipe(source);
        EXPECT_THAT(source.faults(), HasSubstr("SFXToot.txt:2: ")) << layer;
    }
}

TEST(Master, FoldsWhatRingsOnAfterALoopOntoItsStart) {
    const std::size_t second = 2 * SAMPLE_RATE;
    Samples performance(second * 3 / 2);
    // Dividing by 2 gives the frame, so both channels agree and the sign changes from frame to
    // frame.
    for (std::size_t i = 0; i < performance.size(); ++i)
        performance[i] = i / 2 % 2 ? -0.01f : 0.01f;

    const Samples loop = master(performance, 1, true);
    ASSERT_EQ(loop.size(), second);
    // The half second past the end is added to the beginning: there 0.01 + 0.01, at the end a lone
    // -0.01. Comparing the two ends leaves out whatever gain the mastering applies.
    EXPECT_NEAR(loop.front(), 2 * -loop.back(), 1e-6);
    // The performance lasts 1.5 seconds, too short for a loop of 2.
    EXPECT_TRUE(master(performance, 2, true).empty());
}

} // namespace
