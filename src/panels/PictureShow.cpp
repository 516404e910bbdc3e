/*
 * Plays a scripted tutorial with named pictures. _goOn() runs steps one after another until one
 * takes time, and the end of that step, reported by the scheduler or by the flash counter, calls
 * _goOn() again. Both advance only in update(), so the show stands still unless that is called
 * each frame.
 */
#include "panels/PictureShow.h"

#include "data/Scripts.h"
#include "data/Texts.h"
#include "data/Tuning.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"

using Kind = TutorialAction::Kind;

PictureShow::PictureShow(const TutorialRow& script, SetHeading setHeading)
    : _script(script), _setHeading(std::move(setHeading)) {
    // No picture may stand between the player and the close button.
    setTouchable(false);
}

// Also begins each repeat. Pending tweens go first, so that no callback of the old run can push
// the new one on, and the list is emptied along with the children it points to.
void PictureShow::start() {
    _tweens.purge();
    _pictures.clear();
    removeChildren();
    _setHeading(Global::processText(_script.title));
    _nextStep = 0;
    _hasWaited = false;
    _goOn();
}

void PictureShow::update() {
    if (_flash)
        _updateFlash();
    _tweens.advanceTime(Global::TIMEDELTA);
}

void PictureShow::_goOn() {
    while (_nextStep < _script.actions.size()) {
        // The index moves on before the step runs, so a later call resumes with the next one.
        if (_run(_script.actions[_nextStep++])) {
            _hasWaited = true;
            return;
        }
    }
    // Without a step that took time, a repeating script would have start() and _goOn() call each
    // other without end.
    if (_script.repeat && _hasWaited)
        start();
}

// True means that the step takes time and will call _goOn() itself when done; false lets the loop
// carry on at once.
bool PictureShow::_run(const TutorialAction& step) {
    switch (step.kind) {
    case Kind::Unknown: trace("Script command '" + step.type + "' not recognised!"); return false;
    case Kind::AddImage: _addPicture(step); return false;
    case Kind::RemoveImage: _removePicture(step.name); return false;
    case Kind::Text:
        if (step.info.empty())
            trace("Tutorial '" + _script.id + "' has an empty text");
        _setHeading(step.info);
        return false;
    case Kind::Wait: _tweens.delayCall(step.time, [this] { _goOn(); }); return true;
    default:
        if (Image* named = _find(step.name))
            _selected = named;
        else
            trace("Tutorial '" + _script.id + "' shows no image named '" + step.name + "'");
        // With no picture selected the step is dropped and the script goes on.
        return _selected && _runOnSelected(step);
    }
}

bool PictureShow::_runOnSelected(const TutorialAction& step) {
    switch (step.kind) {
    case Kind::MoveImage: {
        Tween& move = _tweens.tween(_selected, step.time).moveTo(step.xp, step.yp).onComplete([this] { _goOn(); });
        // A rotation of 0 means that the angle is left alone, not turned back to 0.
        if (step.rot != 0)
            move.rotation(step.rot);
        return true;
    }
    case Kind::FlashImage: {
        // Seconds become frames: at 60 a second, 2 seconds with an interval of 0.25 last 120
        // frames and flip every 15.
        const double interval = step.interval * Global::STAGE_FPS;
        _flash = Flash{toInt(step.time * Global::STAGE_FPS), interval, interval};
        return true;
    }
    case Kind::RotateImage: _selected->setRotation(step.rot); return false;
    default: _selected->setVisible(step.kind == Kind::ShowImage); return false;
    }
}

void PictureShow::_addPicture(const TutorialAction& step) {
    const std::string texture = "tutorial/" + (step.image.empty() ? step.name : step.image);
    if (!AssetStore::get().hasTexture(texture)) {
        trace("Tutorial '" + _script.id + "' asks for the missing picture " + texture);
        return;
    }
    auto* image = add<Image>(texture);
    image->setPosition(step.xp, step.yp);
    if (step.centerPivot)
        image->centrePivot();
    image->setScale(step.scale);
    image->setVisible(step.visible);
    _pictures.push_back({step.name, image});
}

void PictureShow::_removePicture(std::string_view name) {
    Image* image = _find(name);
    // Compares pictures, not names, so an older one of the same name stays and can be found again.
    std::erase_if(_pictures, [image](const Picture& picture) { return picture.image == image; });
    removeChild(image);
}

Image* PictureShow::_find(std::string_view name) const {
    // Searches from the back, so of several pictures with one name the newest wins.
    const auto latest = std::find_if(_pictures.rbegin(), _pictures.rend(),
                                     [name](const Picture& picture) { return picture.name == name; });
    return latest == _pictures.rend() ? nullptr : latest->image;
}

void PictureShow::_updateFlash() {
    if (_flash->left <= 1) {
        // Cleared before _goOn(), which may start another flash at once; clearing afterwards would
        // wipe that out. The picture ends visible, whichever half of the blink it was in.
        _flash.reset();
        _selected->setVisible(true);
        _goOn();
        return;
    }
    --_flash->left;
    if (--_flash->untilFlip <= 0) {
        _selected->setVisible(!_selected->visible());
        // Starts from the full interval again, so a fraction rounds up: 7.5 flips every 8 frames.
        _flash->untilFlip = _flash->interval;
    }
}
