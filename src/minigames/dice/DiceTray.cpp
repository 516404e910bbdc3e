#include "minigames/dice/DiceTray.h"

#include "data/Maths.h"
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
// From the tray's corner: the first die's start, and the far corner of the patch at which the throw is aimed.
constexpr Point FIRST_START{300, 260};
constexpr Point AIM_PATCH{140, 105};
// How far each die's aim may stray from that of the one before.
constexpr int AIM_SCATTER = 30;
constexpr int WEAKEST_THROW = 4000;
constexpr int HARDEST_THROW = 5000;

Point randomPoint(Point least, Point most) {
    const double x = Global::randomNumber(least.x, most.x);
    const double y = Global::randomNumber(least.y, most.y);
    return {x, y};
}

} // namespace

DiceTray::DiceTray()
    : _area{centredIn(Global::stageW(), BORDER_W), centredIn(Global::STAGEH, BORDER_H), BORDER_W, BORDER_H},
      _space({}, DRAG) {
    Woodwork::addFrameWalls(_space, _area, BORDER_THICKNESS);

    double y = _area.y;
    for (int board = 0; board < FLOOR_BOARDS; ++board)
        y += Woodwork::addPiece(*this, "minigames/dice-wood-bg", {_area.x, y}, board % 2 == 1)->height();

    const double sideTop = _area.y + BORDER_THICKNESS;
    Woodwork::addPiece(*this, "minigames/dice-plank-length", {_area.x, _area.y});
    Woodwork::addPiece(*this, "minigames/dice-plank-length", {_area.x, _area.bottom() - BORDER_THICKNESS}, true);
    Woodwork::addPiece(*this, "minigames/dice-plank-height", {_area.x, sideTop});
    Woodwork::addPiece(*this, "minigames/dice-plank-height", {_area.right() - BORDER_THICKNESS, sideTop}, true);
}

void DiceTray::throwDice(const DiceRules::Throw& faces) {
    const Point corner{_area.x, _area.y};
    Point start = corner + FIRST_START;
    Point aim = corner + randomPoint({}, AIM_PATCH);
    for (const int face : faces) {
        physics::Body* body =
            _space.addBody({.position = start, .bullet = true}, {physics::Outline::box(DICE_SIZE, DICE_SIZE), BONE});
        start = start + Point{DICE_SIZE, -DICE_SIZE};
        aim = aim + randomPoint({-AIM_SCATTER, -AIM_SCATTER}, {AIM_SCATTER, AIM_SCATTER});
        _dice.push_back({body, add<Dice>(face)});
        body->setGraphic(_dice.back().graphic);
        body->applyImpulse((aim - start).withLength(Global::randomNumber(WEAKEST_THROW, HARDEST_THROW)));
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
