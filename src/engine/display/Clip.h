#pragma once

#include "engine/display/Image.h"

// A frame animation. It starts out playing and looping, and moves only while a Scheduler, or its owner, advances it.
class Clip : public Image {
public:
    using Frames = std::vector<const Texture*>;

    Clip(Frames frames, double fps);
    // The textures named `prefix` + n for `count` numbers from `first`.
    Clip(std::string_view prefix, int first, int count, double fps);

    void setLoop(bool loop) { _loop = loop; }
    // At a rate of 0 the clip stands still.
    double fps() const { return _fps; }

    void play() { _playing = true; }
    void pause() { _playing = false; }
    // Pauses on the first frame.
    void stop();
    bool isPlaying() const { return _playing && !isComplete(); }
    // A clip that does not loop has shown its last frame for that frame's whole time.
    bool isComplete() const;

    // Frames count from 0.
    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);

    void advanceTime(double seconds);

private:
    void _showCurrentFrame();

    Frames _frames;
    double _fps;
    // In frames.
    double _playhead = 0;
    bool _loop = true;
    bool _playing = true;
};
