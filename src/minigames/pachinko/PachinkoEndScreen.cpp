/*
 * Sets out a frame, one sentence with the winnings it was given, and the exit button.
 */
#include "minigames/pachinko/PachinkoEndScreen.h"

void PachinkoEndScreen::_init() {
    const Rect box = _addFrame(300, 110);
    _addMessage({box.x, box.y + 8, box.width, 40},
                "You've earned " + std::to_string(_winnings) + " coins!" + SPEND_THEM_NEXT_LEVEL, VAlign::Top);
    _addExitButton(box, "continue");
}
