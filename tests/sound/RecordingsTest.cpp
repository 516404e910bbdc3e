/*
 * Measures the embedded recordings themselves: length, loudness, and how they begin and end.
 * Looping tracks must join their end to their start unheard, one-shot tracks must die away, and
 * effects must speak at once. Tape serves only as a decoder here; nothing is played.
 */
#include "desktop/Recordings.h"
#include "services/SoundNames.h"
#include "sound/Tape.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr double FULL_SCALE = 0.99;

void expectLevelWithOtherTracks(const Samples& track) {
    EXPECT_LT(peakOf(track), FULL_SCALE);
    // Loudness in decibels, where -20.5 give or take 2 means an average between about 0.075 and
    // 0.119 of full scale.
    EXPECT_NEAR(20 * std::log10(rmsOf(asHeard(track, 2))), -20.5, 2);
}

// How sharply the left channel bends at a sample, going round the loop: a click is a bend far sharper than its
// neighbours.
double bendAt(const Samples& loop, int frame) {
    // Samples alternate left and right, hence the 2. Adding the size wraps negative frames: frame
    // -1 with offset -1 is the sample at size - 4.
    const auto at = [&](int offset) { return loop[(loop.size() + 2 * (frame + offset)) % loop.size()]; };
    // A straight slope such as 0.1, 0.2, 0.3 gives 0, while a jump such as 0, 0, 1 gives 1.
    return std::abs(at(-1) - 2 * at(0) + at(1));
}

// A battle track is heard for 25 levels on end, so it must be slow to come round again.
double leastSecondsOf(std::string_view loop) {
    const std::set<std::string_view> battleTracks{Audio::MUSIC_LITTLEGREENCREATURES, Audio::MUSIC_NOTGIVINGUP,
                                                  Audio::MUSIC_THOSEPESKYGOBLINS, Audio::MUSIC_TIMETOENDTHIS};
    return battleTracks.contains(loop) ? 75 : 30;
}

TEST(Recordings, AreNoMoreThanTheGameNames) {
    // The number is enough, since the tests below decode each name and a missing one comes back
    // empty, failing its length check.
    EXPECT_EQ(embeddedSounds().size(),
              std::size(Audio::LOOPING_TRACKS) + std::size(Audio::ONE_SHOT_TRACKS) + std::size(Audio::EFFECTS));
}

TEST(Recordings, LoopsAreLongLevelAndSeamless) {
    const Tape tape;
    for (const std::string_view name : Audio::LOOPING_TRACKS) {
        SCOPED_TRACE(name);
        const Samples loop = tape.decode(name);
        ASSERT_GT(loop.size(), samplesIn(leastSecondsOf(name)));
        expectLevelWithOtherTracks(loop);
        EXPECT_GT(rmsOf(std::span(loop).first(samplesIn(0.002))), 1e-4) << "the last bar should ring on into the first";

        // Takes the sharpest bend on either side of the seam as the measure, so that bright music
        // is allowed more than soft music.
        double sharpestNearby = 0;
        for (int frame = 2; frame < 2000; ++frame)
            sharpestNearby = std::max({sharpestNearby, bendAt(loop, frame), bendAt(loop, -frame)});
        // Only the bends at frames -1 and 0 reach across the seam.
        EXPECT_LT(std::max(bendAt(loop, -1), bendAt(loop, 0)), 2 * sharpestNearby);
    }
}

TEST(Recordings, TracksThatPlayOnceAreShortAndRingOut) {
    const Tape tape;
    for (const std::string_view name : Audio::ONE_SHOT_TRACKS) {
        SCOPED_TRACE(name);
        const Samples track = tape.decode(name);
        // Stops the test for a track that is too short, since last() below needs that many
        // samples.
        ASSERT_GT(track.size(), samplesIn(2));
        EXPECT_LT(track.size(), samplesIn(12));
        expectLevelWithOtherTracks(track);
        EXPECT_LT(peakOf(std::span(track).last(samplesIn(0.05))), 0.005);
    }
}

TEST(Recordings, EffectsStartAtOnceAndEndWithoutAClick) {
    const Tape tape;
    for (const std::string_view name : Audio::EFFECTS) {
        SCOPED_TRACE(name);
        const Samples effect = tape.decode(name);
        ASSERT_GT(effect.size(), samplesIn(0.03));
        // Decoding removes only exact zeros, so a slow or faint opening would still show here.
        EXPECT_GT(peakOf(std::span(effect).first(samplesIn(0.025))), peakOf(effect) / 10);
        EXPECT_LT(peakOf(std::span(effect).last(samplesIn(0.001))), 0.005);
        EXPECT_LT(peakOf(effect), FULL_SCALE);
    }
}

} // namespace
