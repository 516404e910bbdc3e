#include "minigames/dice/DiceTray.h"

#include "data/Draws.h"
#include "minigames/Woodwork.h"
#include "minigames/dice/Dice.h"
#include "widgets/Placing.h"

namespace {

constexpr int BORDER_THICKNESS = 20;
constexpr int BORDER_W = 400;
constexpr int BORDER_H = 300;
constexpr int FLOOR_BOARDS = 6;
constexpr double DRAG = 5;
// A die flies five times its own size in a frame. In one step, it can shove another right through a wall.
constexpr int STEPS_PER_FRAME = 4;

constexpr int DICE_SIZE = 16;
constexpr physics::Material BONE{.density = 4, .elasticity = 1, .friction = 0};
// From the tray's corner: the first die's start, and the patch at which the throw is aimed.
constexpr Point FIRST_START{300, 260};
constexpr Rect AIM_PATCH{0, 0, 140, 105};
// How far each die's aim may stray from that of the one before.
constexpr Rect AIM_SCATTER{-30, -30, 60, 60};
constexpr IntPair THROW_IMPULSE{4000, 5000};

} // namespace

DiceTray::DiceTray() : _area(middleOfStage(BORDER_W, BORDER_H)), _space({}, DRAG) {
    Woodwork::addFrameWalls(_space, _area, BORDER_THICKNESS);

    double y = _area.y;
    for (int board = 0; board < FLOOR_BOARDS; ++board)
        y += Woodwork::addPiece(*this, "minigames/dice-wood-bg", {_area.x, y}, board % 2 == 1)->height();

    const double sideTop = _area.y + BORDER_THICKNESS;
    Woodwork::addPiece(*this, "minigames/dice-plank-length", _area.corner());
    Woodwork::addPiece(*this, "minigames/dice-plank-length", {_area.x, _area.bottom() - BORDER_THICKNESS}, true);
    Woodwork::addPiece(*this, "minigames/dice-plank-height", {_area.x, sideTop});
    Woodwork::addPiece(*this, "minigames/dice-plank-height", {_area.right() - BORDER_THICKNESS, sideTop}, true);
}

void DiceTray::throwDice(const DiceRules::Throw& faces) {
    const Point corner = _area.corner();
    Point start = corner + FIRST_START;
    Point aim = corner + drawPointIn(AIM_PATCH);
    for (const int face : faces) {
        physics::Body* body =
            _space.addBody({.position = start, .bullet = true}, {physics::Outline::box(DICE_SIZE, DICE_SIZE), BONE});
        start = start + Point{DICE_SIZE, -DICE_SIZE};
        aim = aim + drawPointIn(AIM_SCATTER);
        _dice.push_back({body, add<Dice>(face)});
        body->setGraphic(_dice.back().graphic);
        body->applyImpulse((aim - start).withLength(drawBetween(THROW_IMPULSE)));
    }
}

void DiceTray::update() {
    for (const Die& die : _dice)
        die.graphic->updateDice();
    for (int step = 0; step < STEPS_PER_FRAME; ++step)
        _space.step(Global::TIMEDELTA / STEPS_PER_FRAME);
    _space.updateGraphics();
}

bool DiceTray::diceAreAtRest() const {
    return !_dice.empty() && std::ranges::all_of(_dice, [](const Die& die) { return die.body->isSleeping(); });
}

void DiceTray::removeAllDice() {
    for (const Die& die : _dice) {
        die.graphic->removeFromParent();
        _space.removeBody(die.body);
    }
    _dice.clear();
}
