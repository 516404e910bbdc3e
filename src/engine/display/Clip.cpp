/*
 * Keeps the playhead as a real number of frames and shows the texture of its whole part.
 * Construction, jumps and advances all end in _showCurrentFrame, which passes that texture to
 * Image. A looping playhead wraps round; otherwise it may run past the end, where isComplete sees
 * it and currentFrame holds the last frame.
 */
#include "engine/display/Clip.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"

namespace {
// Sums of sixtieths fall a hair short of the frame that they reach.
constexpr double ROUNDING = 1e-9;
const Texture NO_TEXTURE;
} // namespace

Clip::Clip(Frames frames, double fps) : Image(NO_TEXTURE), _frames(std::move(frames)), _fps(fps) {
    // One blank frame keeps numFrames at 1 or more, which the clamps and the wrapping division
    // rely on.
    if (_frames.empty())
        _frames.push_back(&NO_TEXTURE);
    _showCurrentFrame();
}

Clip::Clip(std::string_view prefix, int first, int count, double fps)
    : Clip(AssetStore::get().sequence(prefix, first, count), fps) {}

void Clip::stop() {
    pause();
    setCurrentFrame(0);
}

bool Clip::isComplete() const {
    return !_loop && _playhead + ROUNDING >= numFrames();
}

int Clip::currentFrame() const {
    return std::min(toInt(_playhead + ROUNDING), numFrames() - 1);
}

void Clip::setCurrentFrame(int frame) {
    _playhead = std::clamp(frame, 0, numFrames() - 1);
    _showCurrentFrame();
}

void Clip::advanceTime(double seconds) {
    if (!isPlaying() || _fps <= 0)
        return;
    _playhead += seconds * _fps;
    // With 4 frames, a playhead of 9.5 loses 4 * floor(2.375) = 8 and lands on 1.5. One a hair
    // short of 4 wraps to just below 0, which currentFrame still reads as 0.
    if (_loop)
        _playhead -= numFrames() * std::floor((_playhead + ROUNDING) / numFrames());
    _showCurrentFrame();
}

void Clip::_showCurrentFrame() {
    setTexture(*_frames[currentFrame()]);
}
