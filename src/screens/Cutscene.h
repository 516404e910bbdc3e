#pragma once

#include "data/Scripts.h"
#include "widgets/Section.h"

#include <span>

class WriteOnText;

// A scene of the campaign's story, told before a level's letter or after the level is won. Its script shows pictures,
// writes text on and plays sounds, at its own pace; then a button leads on. A level without a scene passes straight
// through.
class Cutscene : public Section {
public:
    Cutscene(bool post, std::string_view gameMode);

private:
    // Whether the script goes straight on, or is taken up again by the end of what an action has started.
    enum class Next { AtOnce, Later };

    void _build() override;
    void _main() override;
    const std::string& _sceneID() const;

    void _runScript();
    Next _perform(const CutsceneAction& action);
    Next _showPicture(const CutsceneAction& action);
    Next _writeText(const std::string& text);
    void _offerContinue();
    void _leave();

    bool _post;
    std::string _gameMode;
    std::span<const CutsceneAction> _actionsLeft;
    Handle<DisplayObject> _picture;
    Handle<WriteOnText> _text;
};
