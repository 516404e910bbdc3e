#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Scheduler.h"

class Image;
struct TutorialAction;
struct TutorialRow;

// The moving part of a tutorial card: pictures that appear, move, turn, flash and vanish as its script says. Their
// places count from this sprite's origin. A faulty step is traced and passed over.
class PictureShow : public Sprite {
public:
    using SetHeading = std::function<void(std::string_view)>;

    PictureShow(const TutorialRow& script, SetHeading setHeading);

    void start();
    void update();

private:
    struct Picture {
        std::string_view name;
        Image* image;
    };

    // Counted in frames.
    struct Flash {
        int left;
        double interval;
        double untilFlip;
    };

    void _goOn();
    // Both answer whether the script now has to wait.
    bool _run(const TutorialAction& step);
    bool _runOnSelected(const TutorialAction& step);
    void _addPicture(const TutorialAction& step);
    void _removePicture(std::string_view name);
    Image* _find(std::string_view name) const;
    void _updateFlash();

    const TutorialRow& _script;
    SetHeading _setHeading;
    Scheduler _tweens{this};
    std::size_t _nextStep = 0;
    // Without a wait, starting over would never give the frame back.
    bool _hasWaited = false;
    std::vector<Picture> _pictures;
    Handle<Image> _selected;
    std::optional<Flash> _flash;
};
