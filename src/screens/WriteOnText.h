#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

// A text that appears one character at a time, as if it were being written. With its last character it sends
// EVENT_WRITEON_COMPLETE.
class WriteOnText : public Sprite {
public:
    WriteOnText(int width, int height, std::string text, std::string_view font);

    void setTextDetails(Colour colour, HAlign horizontal, VAlign vertical);
    // Once a frame.
    void updateText();
    // Shows all of it, and sends nothing.
    void forceEndText();

private:
    static constexpr int FRAMES_PER_CHARACTER = 3;

    std::string _text;
    TextField* _field;
    int _countdown = FRAMES_PER_CHARACTER;
    bool _complete = false;
};
