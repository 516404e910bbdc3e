/*
 * Fills the closing frame with one of two messages, depending on whether any coins were won, and
 * gives it a button to continue.
 */
#include "minigames/blackjack/BlackjackEndScreen.h"

#include "services/SoundNames.h"

void BlackjackEndScreen::_init() {
    const Rect box = _addFrame(300, 120);
    const Rect field{box.x + 5, box.y + 10, box.width - 10, 50};
    if (_winnings > 0)
        _addMessage(field, "You won " + std::to_string(_winnings) + " gold coins" + SPEND_THEM_NEXT_LEVEL, VAlign::Top);
    else
        _addMessage(field, "Sorry. You didn't win anything");
    _addExitButton(box, "continue", Audio::SFX_BUTTONCLICK);
}
