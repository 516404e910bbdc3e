/*
 * Plays sounds through the real mixer and measures what comes out. A test makes a Tape, starts
 * sounds on its device, rolls until enough has been mixed, and compares heard() with the decoded
 * recording. Both begin at their first sound, so the same index means the same moment in each.
 */
#include "desktop/Recordings.h"
#include "engine/core/Trace.h"
#include "services/SoundNames.h"
#include "sound/Tape.h"

#include <SDL.h>
#include <algorithm>
#include <gmock/gmock.h>

namespace {

TEST(Mixer, PlaysEveryEffectAtItsVolume) {
    for (const std::string_view name : Audio::EFFECTS) {
        // A fresh tape for each sound, so that nothing from the one before is mixed in.
        Tape tape;
        tape.device().playEffect(name, 0.75);
        tape.roll(0.05);
        EXPECT_NEAR(shareOf(tape.decode(name), tape.heard(), 0, samplesIn(0.05)), 0.75, 0.01) << name;
    }
}

TEST(Mixer, PlaysEveryTrackAtItsVolume) {
    std::vector tracks(std::begin(Audio::LOOPING_TRACKS), std::end(Audio::LOOPING_TRACKS));
    tracks.insert(tracks.end(), std::begin(Audio::ONE_SHOT_TRACKS), std::end(Audio::ONE_SHOT_TRACKS));
    for (const std::string_view name : tracks) {
        Tape tape;
        tape.device().playMusic(name, 0, 0.5);
        tape.roll(0.5);
        const Samples heard = tape.heard();
        EXPECT_NEAR(shareOf(tape.decode(name), heard, 0, samplesIn(0.5)), 0.5, 0.01) << name;
    }
}

TEST(Mixer, ChangesTheVolumeOfATrackAsItPlays) {
    Tape tape;
    const Samples track = tape.decode(Audio::MUSIC_MAINTHEME);
    tape.device().playMusic(Audio::MUSIC_MAINTHEME, 0, 1);
    tape.roll(0.2);
    tape.device().setMusicVolume(0.25);
    tape.roll(0.3);

    const Samples heard = tape.heard();
    const std::size_t moment = samplesIn(0.1);
    // Only the first and last tenths of a second are measured, which leaves out the moment of the
    // change in between.
    EXPECT_NEAR(shareOf(track, heard, 0, moment), 1, 0.01);
    EXPECT_NEAR(shareOf(track, heard, heard.size() - moment, moment), 0.25, 0.01);
}

TEST(Mixer, RepeatsATrackWithoutAGapAndThenStops) {
    Tape tape;
    const Samples track = tape.decode(Audio::MUSIC_MAINTHEME);
    tape.device().playMusic(Audio::MUSIC_MAINTHEME, 1, 1);
    // One repeat means two passes. The sample count over samplesIn(1) gives seconds, and the extra
    // second shows the silence afterwards.
    tape.roll(2.0 * track.size() / samplesIn(1) + 1);

    const Samples heard = tape.heard();
    ASSERT_GT(heard.size(), 2 * track.size());
    // At full volume the second pass must equal the recording sample for sample, starting right
    // where the first ends.
    EXPECT_TRUE(std::equal(track.begin(), track.end(), heard.begin() + track.size()));
    EXPECT_EQ(peakOf(std::span(heard).subspan(2 * track.size())), 0);
}

TEST(Mixer, ABattleThatFillsEveryChannelNeitherClipsNorJams) {
    Tape tape;
    tape.device().playMusic(Audio::MUSIC_TIMETOENDTHIS, 0, 1);
    // Far more effects than are needed to fill the channels, all started together with the music.
    for (int i = 0; i < 200; ++i)
        tape.device().playEffect(Audio::SFX_EXPLOSION, 1);
    tape.roll(1.5);
    tape.device().stopMusic();
    tape.roll(0.5);
    const Samples battle = tape.heard();
    // Loud enough to prove that much is sounding at once, yet below full scale.
    EXPECT_THAT(peakOf(battle), testing::AllOf(testing::Gt(0.9), testing::Lt(1)));
    EXPECT_EQ(peakOf(std::span(battle).last(samplesIn(0.1))), 0);

    // The channels must be free again. The start of the tape does not move, so whatever lies past
    // battle.size() is new.
    tape.device().playEffect(Audio::SFX_POP, 1);
    tape.roll(0.1);
    const Samples afterwards = tape.heard();
    EXPECT_GT(peakOf(std::span(afterwards).subspan(battle.size())), 0.05);
}

TEST(Mixer, WithoutADeviceSaysSoOnceAndStaysUsable) {
    std::vector<std::string> lines;
    // Set before the device exists, because opening it is what fails. The sink refers to the local
    // lines and so is removed before they go.
    setTraceSink([&](std::string_view line) { lines.emplace_back(line); });
    // No driver has this name, so opening fails. Tape sets the variable anew, so tests that use
    // one are unaffected.
    SDL_setenv("SDL_AUDIODRIVER", "none at all", true);
    SdlSoundDevice device(embeddedSounds());
    device.playMusic(Audio::MUSIC_MAINTHEME, 1, 1);
    device.setMusicVolume(0.5);
    device.playEffect(Audio::SFX_POP, 1);
    device.setLatestEffectVolume(0.5);
    device.stopMusic();
    setTraceSink({});
    EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith("No sound")));
}

} // namespace
