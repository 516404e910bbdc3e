/*
 * Shows the result of one throw. The constructor already works out the prize from the faces and
 * the stake, so winnings() does not depend on _init, which only lays out the faces, the text and
 * the button.
 */
#include "minigames/dice/DiceResultsScreen.h"

#include "data/Maths.h"
#include "widgets/Placing.h"

namespace {
constexpr int FACE_SIZE = 50;
constexpr int GAP = 10;
constexpr int TEXT_HEIGHT = 60;
} // namespace

DiceResultsScreen::DiceResultsScreen(const DiceRules::Throw& faces, int stake, int earlierWinnings, int throwsRemaining)
    : _faces(faces), _winnings(DiceRules::multiplier(faces) * stake), _earlierWinnings(earlierWinnings),
      _throwsRemaining(throwsRemaining) {}

void DiceResultsScreen::_init() {
    const Rect box = _addFrame(300, 200, Global::BOX_BLUE, false);

    // Three faces take 3 * 60 - 10 = 170, as no gap follows the last.
    double x = box.x + centredIn(box.width, static_cast<int>(_faces.size()) * (FACE_SIZE + GAP) - GAP);
    for (const int face : _faces) {
        add<Image>("minigames/dice-" + std::string(Global::diceGetSymbolFromNumber(face)))->setPosition(x, box.y + GAP);
        x += FACE_SIZE + GAP;
    }

    // The text starts 50 + 2 * 10 = 70 down, one gap below the faces.
    _addMessage({box.x, box.y + FACE_SIZE + 2 * GAP, box.width, TEXT_HEIGHT},
                DiceRules::announce(_faces, _winnings, _earlierWinnings, _throwsRemaining));
    _addExitButton(box, _throwsRemaining > 0 ? "restart" : "continue");
}
