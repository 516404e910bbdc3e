#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Scheduler.h"

#include <string>

// A full screen of the game; the switcher shows one at a time. It builds itself when it comes onto the stage, drives
// itself frame by frame, and ends itself once, with `_exit`, which it may do while it is still being built. What the
// player chose stays readable after that.
class Section : public Sprite {
public:
    std::string_view sectionName() const { return _sectionName; }

    // What has to happen as the section goes, however it goes. Children and listeners need no help.
    virtual void destroy() {}

protected:
    explicit Section(std::string_view sectionName) : _sectionName(sectionName) {}

    virtual void _build() = 0;
    // Once a frame. An override advances `_tweens` itself, by calling this one.
    virtual void _main();

    // Lifts a black screen off what has been built so far.
    void _fadeIn(Tween::Callback onShown);
    void _fadeOutAndExit();
    void _exit();

    Scheduler _tweens{this};

private:
    void _init() final;

    std::string _sectionName;
};
