#pragma once

#include "engine/display/Sprite.h"

#include <string>

// A yes/no dialog in the middle of the stage. Either button sends EVENT_EXIT_QUESTION and leaves the dialog standing;
// PanelHost::ask puts it up and takes it down. The second half of a double tap does not answer it.
class Question : public Sprite {
public:
    explicit Question(std::string_view question) : _question(question) {}

    const std::string& question() const { return _question; }
    bool yesPressed() const { return _yesPressed; }

private:
    void _init() override;
    DisplayObject* _addButton(std::string_view faces, std::string_view icon, bool meansYes);
    void _guardAgainstDoubleTap(Point firstTap);

    std::string _question;
    bool _yesPressed = false;
    int _age = 0; // Frames.
};
