/*
 * Writes a text out step by step, with the length of what the field already shows as the measure
 * of progress.
 */
#include "screens/WriteOnText.h"

#include "data/EventNames.h"

WriteOnText::WriteOnText(int width, int height, std::string text, std::string_view font)
    : _text(std::move(text)), _field(add<TextField>(width, height, "", font)) {}

void WriteOnText::setTextDetails(Colour colour, HAlign horizontal, VAlign vertical) {
    _field->setColour(colour);
    _field->setAlign(horizontal, vertical);
}

void WriteOnText::updateText() {
    if (_complete || --_countdown > 0)
        return;
    _countdown = FRAMES_PER_CHARACTER;
    // For "abc", calls 3 and 6 show one and two characters, and call 9 completes it. An empty text
    // completes on call 3.
    const std::size_t shown = _field->text().size() + 1;
    if (shown < _text.size())
        return _field->setText(std::string_view(_text).substr(0, shown));
    forceEndText();
    dispatchEventWith(Global::EVENT_WRITEON_COMPLETE, BUBBLES);
}

void WriteOnText::forceEndText() {
    _complete = true;
    _field->setText(_text);
}
