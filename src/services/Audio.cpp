/*
 * Keeps the current track, both volumes, a running fade and the tick at which each effect last
 * played in one shared state, and passes the sounds on to the platform. runTimers turns the clock
 * into ticks; the fade and the guard against repeated effects stand still unless it is called
 * regularly. Volumes come from the player's settings, a fade lowers the music's from there, and
 * updateAudio brings both back.
 */
#include "services/Audio.h"

#include "data/Tuning.h"
#include "engine/core/Contains.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "services/Settings.h"

#include <algorithm>
#include <map>

namespace Audio {

namespace {

constexpr int TICK_MILLISECONDS = 1000 / Global::STAGE_FPS;
// In ticks.
constexpr int GAP_BETWEEN_SFX = Global::STAGE_FPS / 15;
constexpr int LOOP_REPEATS = 99999;

struct Fade {
    double level;
    double step;
    std::int64_t nextTickAt;
};

struct State {
    std::optional<std::string> currentlyPlaying;
    double musicVolume = 1;
    double sfxVolume = 1;
    std::optional<Fade> fade;
    std::int64_t startedAt = 0;
    std::int64_t ticks = 0;
    std::map<std::string, std::int64_t, std::less<>> lastPlayedAtTick;
} state;

// A save may hold any level.
double volumeOf(int level) {
    // The cast keeps the fraction: 3 of 10 gives 0.3, while 12 of 10 is held at 1.
    return std::clamp(static_cast<double>(level) / Settings::MAX_AUDIO, 0.0, 1.0);
}

void lowerMusicVolume() {
    // Counted on from the due time, not from now, so that runTimers makes up the ticks a slow
    // frame missed.
    state.fade->nextTickAt += TICK_MILLISECONDS;
    state.fade->level -= state.fade->step;
    if (state.fade->level > 0)
        return updateMusicVolume(state.fade->level);
    state.fade.reset();
    // Stopped first, or the mixer's thread could catch a moment of the track at full volume.
    stopMusic();
    // The fade has left the volume low; the next track needs the player's own.
    updateAudio();
}

// Takes the effect's turn when it has one.
bool wasSFXPlayedRecently(std::string_view name) {
    auto last = state.lastPlayedAtTick.find(name);
    if (last == state.lastPlayedAtTick.end())
        last = state.lastPlayedAtTick.emplace(name, 0).first;
    // With a gap of 4, an effect played at tick 100 is refused up to 103 and heard at 104. A
    // refusal does not move its turn.
    if (state.ticks - last->second < GAP_BETWEEN_SFX)
        return true;
    last->second = state.ticks;
    return false;
}

} // namespace

void init() {
    state = {.startedAt = Platform::clock().steadyMilliseconds()};
    updateAudio();
}

void runTimers() {
    const std::int64_t now = Platform::clock().steadyMilliseconds();
    state.ticks = (now - state.startedAt) / TICK_MILLISECONDS;
    while (state.fade && state.fade->nextTickAt <= now)
        lowerMusicVolume();
}

void playSFX(std::string_view name) {
    if (wasSFXPlayedRecently(name))
        return;
    if (contains(EFFECTS, name))
        Platform::sound().playEffect(name, state.sfxVolume);
    else
        trace(std::string(name) + " - Unrecognised sound effect!");
}

void changeMusic(std::string_view name) {
    if (state.currentlyPlaying == name)
        return;
    // A fade still running would go on to lower the new track and then stop it.
    state.fade.reset();
    stopMusic();
    if (contains(LOOPING_TRACKS, name))
        Platform::sound().playMusic(name, LOOP_REPEATS, state.musicVolume);
    else if (contains(ONE_SHOT_TRACKS, name))
        Platform::sound().playMusic(name, 0, state.musicVolume);
    else if (name != SILENCE)
        trace(std::string(name) + " - Unrecognised music!");
    // Set after stopMusic, which has put SILENCE here. An unrecognised name is kept too, so asking
    // for it again does nothing.
    state.currentlyPlaying = name;
    updateAudio();
}

void fadeMusic(double step) {
    const std::int64_t firstTickAt = Platform::clock().steadyMilliseconds() + TICK_MILLISECONDS;
    // A second call starts again from the player's volume but keeps the tick already due.
    state.fade = Fade{volumeOf(Settings::music()), step, state.fade ? state.fade->nextTickAt : firstTickAt};
}

void stopMusic() {
    Platform::sound().stopMusic();
    state.currentlyPlaying = SILENCE;
}

void updateAudio() {
    updateMusicVolume(volumeOf(Settings::music()));
    updateSFXVolume(volumeOf(Settings::sfx()));
}

void muteAudio() {
    updateMusicVolume(0);
    updateSFXVolume(0);
}

void updateMusicVolume(double volume) {
    state.musicVolume = volume;
    Platform::sound().setMusicVolume(volume);
}

void updateSFXVolume(double volume) {
    state.sfxVolume = volume;
    Platform::sound().setLatestEffectVolume(volume);
}

} // namespace Audio
