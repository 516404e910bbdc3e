/*
 * Turns the strokes above or below par into a prize and a verdict. Both follow the sign of the
 * same number, and the text takes its sum from the prize itself, so the two agree.
 */
#include "minigames/minigolf/MinigolfEndScreen.h"

#include "services/SoundNames.h"

namespace {
constexpr int PRIZE_UNDER_PAR = 45;
constexpr int PRIZE_ON_PAR = 30;
} // namespace

// With a par of 4, three strokes win 45, four win 30 and five win nothing.
int MinigolfEndScreen::winnings() const {
    if (_overPar > 0)
        return 0;
    return _overPar == 0 ? PRIZE_ON_PAR : PRIZE_UNDER_PAR;
}

std::string MinigolfEndScreen::_verdict() const {
    if (_overPar > 0)
        return "Sorry. You went over par!\nUnfortunately you didn't win anything";
    const std::string praise = _overPar == 0 ? "Well done! You were on par" : "Excellent! You were under par!";
    return praise + "\nYou've won " + std::to_string(winnings()) + " coins" + SPEND_THEM_NEXT_LEVEL;
}

void MinigolfEndScreen::_init() {
    const Rect box = _addFrame(300, 130);
    _addMessage({box.x, box.y + 8, box.width, 60}, _verdict());
    _addExitButton(box, "continue", Audio::SFX_BUTTONCLICK);
}
