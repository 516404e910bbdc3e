/*
 * Runs the sound device against SDL's disk driver, which writes the mixed samples to a file of its
 * own. roll() waits for that file to grow, and heard() reads it back. decode() needs the open
 * device as well, because SDL_mixer converts recordings to the device's format.
 */
#include "sound/Tape.h"

#include "desktop/Recordings.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <unistd.h>

namespace {

// roll() waits for this much beyond the request, to allow for sound held in buffers.
constexpr double SECONDS_IN_BUFFERS = 0.06;
constexpr Uint64 PATIENCE_MILLISECONDS = 60000;

Samples fromFirstSound(Samples samples) {
    const auto first = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
    // Removes whole frames only, so left and right stay in step: a first sound at index 5 removes
    // 4 samples. Pure silence leaves nothing.
    samples.erase(samples.begin(), samples.begin() + (first - samples.begin()) / 2 * 2);
    return samples;
}

} // namespace

// The process id keeps tests that run side by side from sharing a file.
Tape::Tape() : _path(testing::TempDir() + "velkarrow-tape-" + std::to_string(getpid())) {
    // SDL reads these when audio is opened, so they come before the device is made.
    SDL_setenv("SDL_AUDIODRIVER", "disk", true);
    SDL_setenv("SDL_DISKAUDIOFILE", _path.c_str(), true);
    SDL_setenv("SDL_DISKAUDIODELAY", "1", true);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    _device.emplace(embeddedSounds());
}

Tape::~Tape() {
    // Closes the device first, so that nothing is still writing when the file goes.
    _device.reset();
    std::filesystem::remove(_path);
}

void Tape::roll(double seconds) const {
    const auto wanted = std::filesystem::file_size(_path) + samplesIn(seconds + SECONDS_IN_BUFFERS) * sizeof(float);
    const Uint64 deadline = SDL_GetTicks64() + PATIENCE_MILLISECONDS;
    while (std::filesystem::file_size(_path) < wanted) {
        // Counts real time, so a stalled mixer fails the test and does not hang it.
        ASSERT_LT(SDL_GetTicks64(), deadline) << "the mixer has stopped";
        SDL_Delay(1);
    }
}

Samples Tape::heard() const {
    return fromFirstSound(readSamples(_path));
}

Samples Tape::decode(std::string_view name) const {
    const auto files = embeddedSounds();
    const auto file = std::ranges::find(files, name, &EmbeddedFile::name);
    if (file == files.end())
        return {};
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file->bytes.data(), file->bytes.size()), SDL_TRUE);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    Samples samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return fromFirstSound(std::move(samples));
}

double shareOf(std::span<const float> recording, std::span<const float> output, std::size_t from, std::size_t count) {
    if (std::min(recording.size(), output.size()) < from + count) {
        ADD_FAILURE() << "too little was heard";
        return 0;
    }
    const auto stretch = recording.subspan(from, count);
    // Recording 0.4, -0.2 and output 0.2, -0.1 give 0.1 / 0.2 = 0.5.
    return std::inner_product(stretch.begin(), stretch.end(), output.begin() + from, 0.0) /
           std::inner_product(stretch.begin(), stretch.end(), stretch.begin(), 0.0);
}
