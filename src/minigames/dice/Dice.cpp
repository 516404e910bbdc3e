/*
 * Counts a die down through its tumbling pictures to the small picture of the face it was given.
 */
#include "minigames/dice/Dice.h"

#include "data/Maths.h"

namespace {

constexpr int TUMBLING_PICTURES = 3;
constexpr int FRAMES_PER_PICTURE = 2;

std::string anyTumblingPicture() {
    return "minigames/dice-anim" + std::to_string(Global::randomNumber(1, TUMBLING_PICTURES));
}

} // namespace

Dice::Dice(int face) : Image(anyTumblingPicture()), _id(face) {
    centrePivot();
}

void Dice::updateDice() {
    if (_life == 0)
        return;
    // From 16, the picture may change at 14, 12 and so on to 2; the face appears at 0.
    if (--_life == 0)
        setTexture("minigames/dice-" + std::string(Global::diceGetSymbolFromNumber(_id)) + "-small");
    else if (_life % FRAMES_PER_PICTURE == 0)
        setTexture(anyTumblingPicture());
}
