#pragma once

#include "desktop/Limiter.h"
#include "engine/core/EmbeddedFile.h"
#include "engine/platform/SoundDevice.h"

#include <SDL_mixer.h>
#include <map>
#include <memory>
#include <optional>

// The loudspeakers, through SDL2_mixer. Music streams from its compressed form; an effect is decoded when it is first
// played, and kept. Without an audio device the game is silent. The recordings must outlive this.
class SdlSoundDevice final : public SoundDevice {
public:
    explicit SdlSoundDevice(std::span<const EmbeddedFile> recordings);
    ~SdlSoundDevice() override;

    void playMusic(std::string_view name, int repeats, double volume) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;

    void playEffect(std::string_view name, double volume) override;
    void setLatestEffectVolume(double volume) override;

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    const EmbeddedFile* _find(std::string_view name) const;
    Mix_Chunk* _decodedEffect(std::string_view name);

    std::span<const EmbeddedFile> _recordings;
    bool _isOpen = false;
    std::unique_ptr<Mix_Music, Free> _music;
    std::map<const EmbeddedFile*, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::optional<int> _latestChannel;
    Limiter _limiter; // Used by the audio thread alone.
};
