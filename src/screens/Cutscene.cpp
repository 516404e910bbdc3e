/*
 * Plays a scene as a list of actions that runs in bursts. _build() looks the scene up and leaves
 * at once if none is needed; otherwise _runScript() starts when the fade-in ends. It performs
 * actions until one returns Next::Later, and then the delay, tween, flash or finished text which
 * that action started calls _runScript() again. What is still to do is kept in _actionsLeft, and
 * once that is empty the continue button appears and leads to _leave().
 */
#include "screens/Cutscene.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Numbers.h"
#include "engine/core/Trace.h"
#include "screens/ContinueButton.h"
#include "screens/WriteOnText.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {
constexpr int TEXT_MARGIN = 10;
} // namespace

Cutscene::Cutscene(bool post, std::string_view gameMode)
    : Section(post ? Global::SECTION_POSTCUTSCENE : Global::SECTION_PRECUTSCENE), _post(post), _gameMode(gameMode) {}

void Cutscene::_build() {
    Audio::stopMusic();
    const std::string& id = _sceneID();
    if (id == Global::NULL_TEXT) {
        trace(_post ? "post cutscene not needed!" : "pre cutscene not needed!");
        return _exit();
    }

    const CutsceneRow& scene = Global::cutscene(_gameMode, id);
    // A mismatch is only traced; the row that came back is played all the same.
    if (scene.id != id)
        trace("Cutscene - no such scene: " + id);
    _actionsLeft = scene.actions;
    if (!scene.music.empty())
        Audio::changeMusic(scene.music);
    _fadeIn([this] { _runScript(); });
}

void Cutscene::_main() {
    Section::_main();
    if (_text)
        _text->updateText();
}

const std::string& Cutscene::_sceneID() const {
    if (!_post)
        return Global::battleSetup(_gameMode).preCutscene;
    // The results screen has already moved on from the level that was won.
    return Global::levelSetup(Settings::chapterID(), saturatingAdd(Settings::levelID(), -1)).postCutscene;
}

void Cutscene::_runScript() {
    while (!_actionsLeft.empty()) {
        const CutsceneAction& action = _actionsLeft.front();
        // Taken off before it is performed, so that a later call resumes with the next action
        // instead of repeating this one.
        _actionsLeft = _actionsLeft.subspan(1);
        if (_perform(action) == Next::Later)
            return;
    }
    _offerContinue();
}

// Later may be returned only when something has been set up to call _runScript() again, or the
// scene would stand still. AtOnce with such a call pending would run the script twice over.
Cutscene::Next Cutscene::_perform(const CutsceneAction& action) {
    using enum CutsceneAction::Kind;
    switch (action.kind) {
    case Image: return _showPicture(action);
    case Text: return _writeText(action.text);
    case Wait: _tweens.delayCall(action.time, [this] { _runScript(); }); return Next::Later;
    case RemoveText: removeChild(_text); break;
    case Sfx: Audio::playSFX(action.name); break;
    case Music: Audio::changeMusic(action.name); break;
    case Unknown: trace("Cutscene - unknown action: " + action.type); break;
    }
    return Next::AtOnce;
}

Cutscene::Next Cutscene::_showPicture(const CutsceneAction& action) {
    // Checked before the old picture is removed, so a missing one leaves the old one on screen.
    if (!AssetStore::get().hasTexture(action.name)) {
        trace("Cutscene - no such picture: " + action.name);
        return Next::AtOnce;
    }
    removeChild(_picture);
    _picture = add<Image>(action.name);
    centreAcrossStage(*_picture);

    // A fade wins over a flash when the action asks for both.
    if (action.fadeIn > 0) {
        _picture->setAlpha(0);
        _tweens.tween(_picture, action.fadeIn).alpha(1).onComplete([this] { _runScript(); });
        return Next::Later;
    }
    if (!action.flash)
        return Next::AtOnce;
    flashWhite(*this, _tweens, Global::SPEED_NORMAL, [this] { _runScript(); });
    return Next::Later;
}

Cutscene::Next Cutscene::_writeText(const std::string& text) {
    if (text.empty()) {
        trace("Cutscene - empty text");
        return Next::AtOnce;
    }
    removeChild(_text);
    _text = add<WriteOnText>(Global::stageW() - 2 * TEXT_MARGIN, Global::STAGEH - 2 * TEXT_MARGIN, text,
                             Global::ALAGARDOUTLINEDFONT);
    _text->setPosition(TEXT_MARGIN, TEXT_MARGIN);
    _text->setTextDetails(Global::COL_WHITE, HAlign::Left, VAlign::Top);
    _text->addEventListener(Global::EVENT_WRITEON_COMPLETE, this, &Cutscene::_runScript);
    return Next::Later;
}

void Cutscene::_offerContinue() {
    auto* button = add<ContinueButton>();
    button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [this, button] {
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        // With the button gone, a second click cannot start the exit again.
        removeChild(button);
        _leave();
    });
}

void Cutscene::_leave() {
    // Leaving the scene before a level does not touch the load point.
    if (_post) {
        Settings::setLoadPoint(Global::SECTION_MINIGAME);
        Settings::saveGame();
    }
    Audio::fadeMusic();
    _fadeOutAndExit();
}
