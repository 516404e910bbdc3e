#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Scheduler.h"

#include <deque>
#include <string>

class Image;
class Quad;
class TextField;

// The strip that rises from the bottom edge, over whatever is on screen, to announce a medal. Medals that are won
// together take turns.
class Achievement : public Sprite {
public:
    void addAchievement(std::string_view medalKey) { _queue.emplace_back(medalKey); }

private:
    void _init() override;
    void _main();

    void _triggerNextAchievement();
    void _updateAchievementVisuals(std::string_view medalKey);
    void _onAchievementSlideIn();

    std::deque<std::string> _queue;
    Scheduler _tweens{this};
    // Hidden while no medal is being announced.
    Sprite* _strip = nullptr;
    Quad* _achievementBG = nullptr;
    Image* _achievementImage = nullptr;
    TextField* _achievementText = nullptr;
    Quad* _achievementFG = nullptr;
};
