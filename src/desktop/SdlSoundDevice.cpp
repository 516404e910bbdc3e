/*
 * Plays music and effects through SDL_mixer from recordings that already lie in memory. A name is
 * looked up first; music is then opened anew for each playing, while an effect comes from the map
 * of decoded chunks and goes to a free channel. Volumes are set before a sound starts, so that its
 * first buffer is already right. When the device did not open, lookups are skipped and nothing
 * plays.
 */
#include "desktop/SdlSoundDevice.h"

#include "engine/core/Numbers.h"
#include "engine/core/Trace.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024; // 23 ms.
constexpr int EFFECT_CHANNELS = 64;
constexpr int ANY_GROUP = -1;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.3 gives 38.4, so 38. The clamp matters below zero too,
// where SDL_mixer would take the number as a query and change nothing.
int mixerVolume(double volume) {
    return toInt(std::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// The bytes are read in place, not copied. The loaders are passed SDL_TRUE, so they free this
// wrapper.
SDL_RWops* openBytes(const EmbeddedFile& file) {
    return SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
}

void traceFailure(std::string_view what) {
    trace(std::string(what) + " - " + SDL_GetError());
}

void limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->limit({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

SdlSoundDevice::SdlSoundDevice(std::span<const EmbeddedFile> recordings) : _recordings(recordings) {
    // The mix is made in floats, which may pass full scale unharmed until the limiter has seen them, and at the
    // recordings' own rate, so that no resampler stands between a loop's end and its start.
    _isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0;
    if (!_isOpen) {
        traceFailure("No sound");
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    Mix_SetPostMix(limitMix, &_limiter);
}

SdlSoundDevice::~SdlSoundDevice() {
    if (_isOpen) {
        // Left to the members' own destructors, these would be freed after the mixer had closed.
        _music.reset();
        _effects.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundDevice::playMusic(std::string_view name, int repeats, double volume) {
    stopMusic();
    const EmbeddedFile* file = _isOpen ? _find(name) : nullptr;
    if (!file)
        return;
    _music.reset(Mix_LoadMUSType_RW(openBytes(*file), MUS_OGG, SDL_TRUE));
    setMusicVolume(volume);
    // Mix_PlayMusic counts plays, not repeats: 2 repeats make 3 plays.
    if (!_music || Mix_PlayMusic(_music.get(), repeats + 1) != 0)
        traceFailure(name);
}

void SdlSoundDevice::stopMusic() {
    _music.reset();
}

void SdlSoundDevice::setMusicVolume(double volume) {
    if (_music)
        Mix_VolumeMusic(mixerVolume(volume));
}

void SdlSoundDevice::playEffect(std::string_view name, double volume) {
    // Forgotten first, so that a later volume change cannot reach an older effect when this one
    // finds no recording or no free channel.
    _latestChannel.reset();
    Mix_Chunk* effect = _isOpen ? _decodedEffect(name) : nullptr;
    const int channel = effect ? Mix_GroupAvailable(ANY_GROUP) : -1;
    if (channel < 0)
        return;
    _latestChannel = channel;
    setLatestEffectVolume(volume);
    Mix_PlayChannel(channel, effect, 0);
}

void SdlSoundDevice::setLatestEffectVolume(double volume) {
    if (_latestChannel)
        Mix_Volume(*_latestChannel, mixerVolume(volume));
}

const EmbeddedFile* SdlSoundDevice::_find(std::string_view name) const {
    const auto file = std::ranges::find(_recordings, name, &EmbeddedFile::name);
    if (file != _recordings.end())
        return &*file;
    trace(std::string(name) + " - No such recording");
    return nullptr;
}

Mix_Chunk* SdlSoundDevice::_decodedEffect(std::string_view name) {
    const EmbeddedFile* file = _find(name);
    if (!file)
        return nullptr;
    // A failed decoding stays in the map as null, so it is traced once and not tried again.
    const auto [entry, isNew] = _effects.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV_RW(openBytes(*file), SDL_TRUE));
        if (!entry->second)
            traceFailure(name);
    }
    return entry->second.get();
}
