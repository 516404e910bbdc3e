/*
 * Exercises the audio service with a hand-driven clock and a player that records what it is asked
 * to play. Tests ask for effects, tracks and fades, move time on with ticks(), and read the
 * recorded track, volume and number of plays.
 */
#include "services/Audio.h"
#include "support/PlayerRig.h"

#include <gtest/gtest.h>

namespace {

struct AudioTest : testing::Test, PlayerRig {
    void ticks(int count) {
        // The whole time passes in one step of 16 milliseconds a tick, so a single call has to
        // catch up on all timers due.
        clock.elapsed += 16 * count;
        Audio::runTimers();
    }

    void setMusicLevel(int level) {
        // Going down MAX_AUDIO steps reaches 0 from whatever level the last case left.
        for (int step = 0; step < Settings::MAX_AUDIO; ++step)
            Settings::decreaseMusic();
        while (Settings::music() < level)
            Settings::increaseMusic();
    }
};

TEST_F(AudioTest, AnEffectWaitsFourTicksAfterItselfButNotAfterAnother) {
    Audio::playSFX(Audio::SFX_POP);
    ticks(10);
    // Pops are asked for at ticks 0, 10, 12, 14, 16 and 18; three of the six sound. The blip at 18
    // is not held back by them.
    for (int ask = 0; ask < 4; ++ask, ticks(2))
        Audio::playSFX(Audio::SFX_POP);
    Audio::playSFX(Audio::SFX_POP);
    Audio::playSFX(Audio::SFX_BLIP);
    EXPECT_EQ(sound.timesPlayed(Audio::SFX_POP), 3);
    EXPECT_EQ(sound.timesPlayed(Audio::SFX_BLIP), 1);
}

TEST_F(AudioTest, TracksLoopOrPlayOnceAndAreNotRestarted) {
    Audio::changeMusic(Audio::MUSIC_MAINTHEME);
    Audio::changeMusic(Audio::MUSIC_MAINTHEME);
    EXPECT_EQ(sound.timesPlayed(Audio::MUSIC_MAINTHEME), 1);
    EXPECT_EQ(sound.musicRepeats, 99999);
    Audio::changeMusic(Audio::MUSIC_PASSLEVEL);
    EXPECT_EQ(sound.musicRepeats, 0);
    Audio::changeMusic(Audio::SILENCE);
    EXPECT_EQ(sound.music, "");
    // SILENCE stops the track without counting as an unknown name.
    EXPECT_FALSE(traced("Unrecognised"));
}

TEST_F(AudioTest, UnknownNamesAreTracedAndSilent) {
    // Lets the wait between effects pass, so that the silence is due to the name.
    ticks(4);
    Audio::playSFX("SFXNone");
    Audio::changeMusic("MUSICNone");
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(traced("SFXNone - Unrecognised sound effect!"));
    EXPECT_TRUE(traced("MUSICNone - Unrecognised music!"));
}

TEST_F(AudioTest, AFadeStopsTheTrackAndGivesTheVolumeBack) {
    // Full volume takes 20 ticks to fade, level 2 five, and level 0 still one.
    for (const auto& [level, length] : {std::pair{10, 20}, {2, 5}, {0, 1}}) {
        setMusicLevel(level);
        Audio::changeMusic(Audio::MUSIC_MAINTHEME);
        Audio::fadeMusic();
        ticks(length - 1);
        EXPECT_NE(sound.music, "");
        EXPECT_LT(sound.musicVolume, 0.06);
        ticks(1);
        EXPECT_EQ(sound.music, "");
        // The volume returns once the track has stopped, ready for the next: level 2 gives 0.2.
        EXPECT_EQ(sound.musicVolume, level / 10.0);
    }
}

TEST_F(AudioTest, AnotherTrackEndsAFadeAndAMute) {
    setMusicLevel(6);
    Audio::changeMusic(Audio::MUSIC_MAINTHEME);
    Audio::fadeMusic();
    ticks(3);
    Audio::muteAudio();
    EXPECT_EQ(sound.effectVolume, 0);
    Audio::changeMusic(Audio::MUSIC_TAVERNGAMES);
    // Longer than the longest fade of 20 ticks, so a fade left running would have stopped the new
    // track.
    ticks(50);
    EXPECT_EQ(sound.music, Audio::MUSIC_TAVERNGAMES);
    EXPECT_EQ(sound.musicVolume, 0.6);
}

} // namespace
