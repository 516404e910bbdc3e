/*
 * Darkens the game and sets a small box over it, whose rectangle places both the label and the
 * close button.
 */
#include "minigames/PauseScreen.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"

namespace {
constexpr Colour BOX_COLOUR = 0x444444;
constexpr int WIDTH = 200;
constexpr int HEIGHT = 50;
} // namespace

PauseScreen::PauseScreen() : Panel(Global::EVENT_EXIT_MENU) {}

void PauseScreen::_init() {
    addDarkScreen(*this);
    const Rect box = _addBox(BOX_COLOUR, WIDTH, HEIGHT);
    addLabel(*this, box, "Minigame Paused", Global::ALAGARDOUTLINEDFONT);
    _addCloseButton(box);
}
