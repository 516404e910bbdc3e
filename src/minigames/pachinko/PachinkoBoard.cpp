#include "minigames/pachinko/PachinkoBoard.h"

#include "data/Draws.h"
#include "data/Maths.h"
#include "minigames/Woodwork.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

enum Kind { ROCK = 1, PEG, HIT_BOX };

// The board is higher than the stage, and overhangs it at both ends.
constexpr int BORDER_W = 448;
constexpr int BORDER_H = 420;
constexpr int BORDER_THICKNESS = 20;
constexpr int BACK_PLANKS = 6;

constexpr int PEG_ROWS = 6;
constexpr int PEG_PITCH = 34;
constexpr int TOP_PEG_YPOS = 100;

struct PegRow {
    std::string_view picture;
    int count;
    // Of the first peg, from the board's left edge.
    int indent;
    double radius;
    // How far a peg may be set to either side.
    int play;
    // In percent.
    IntPair elasticity;
};

constexpr PegRow LARGE_PEGS{"minigames/pachinko-peg-l", 13, 20, 6, 4, {25, 100}};
constexpr PegRow SMALL_PEGS{"minigames/pachinko-peg-s", 12, 35, 3, 3, {50, 300}};

// The round-headed posts between the slots. The first head's centre is measured from the board's left edge.
constexpr Point FIRST_POST{21, 354};
constexpr int POST_PITCH = 58;
constexpr double POST_RADIUS = 12;
constexpr double POST_HEIGHT = 35;
// From the centre of the post's head on its left.
constexpr Rect HIT_BOX_AREA{14, 18, 30, 8};
// Of the middle of a slot's picture above that of its hit box.
constexpr int POCKET_RISE = 11;
constexpr physics::Material SLOT_WOOD{.elasticity = 0.25};

constexpr double ROCK_RADIUS = 4;
constexpr physics::Material STONE{.density = 2, .elasticity = 0.5, .rollingFriction = 20};
constexpr int LOST_BELOW = Global::STAGEH + 30;

} // namespace

PachinkoBoard::PachinkoBoard(OnRockGone onRockGone)
    : _onRockGone(std::move(onRockGone)), _area(middleOfStage(BORDER_W, BORDER_H)),
      _space({0, Global::PHYSICS_GRAVITY}) {
    double y = _area.y;
    for (int plank = 0; plank < BACK_PLANKS; ++plank)
        y += Woodwork::addPiece(*this, "minigames/pachinko-bg-plank", {_area.x, y})->height();
    _buildPegs();
    _buildSlots();
    _buildBorders();

    _space.onCollisionBegin(ROCK, PEG, [this](const physics::Collision&) { _onRockPegCollision(); });
    _space.onCollisionBegin(ROCK, HIT_BOX, [this](const physics::Collision& hit) {
        _removeRock(static_cast<int>(std::ranges::find(_hitBoxes, &hit.second) - _hitBoxes.begin()));
    });
}

Rect PachinkoBoard::hitBox(int slot) const {
    return {_area.x + FIRST_POST.x + slot * POST_PITCH + HIT_BOX_AREA.x, FIRST_POST.y + HIT_BOX_AREA.y,
            HIT_BOX_AREA.width, HIT_BOX_AREA.height};
}

void PachinkoBoard::_buildPegs() {
    for (int row = 0; row < PEG_ROWS; ++row) {
        const bool large = row % 2 == 0;
        const PegRow& pegs = large ? LARGE_PEGS : SMALL_PEGS;
        for (int peg = 0; peg < pegs.count; ++peg) {
            // The outer large pegs are half sunk in the borders, and stay there.
            const bool inBorder = large && (peg == 0 || peg == pegs.count - 1);
            const int shift = inBorder ? 0 : Global::randomNumber(-pegs.play, pegs.play);
            const Point centre{_area.x + pegs.indent + peg * PEG_PITCH + shift, TOP_PEG_YPOS + row * PEG_PITCH};
            const double elasticity = drawHundredths(pegs.elasticity);
            _space.addBody({.motion = physics::Motion::Static, .position = centre, .kind = PEG},
                           {physics::Outline::circle(pegs.radius), {.elasticity = elasticity}});
            addCentred(*this, pegs.picture, centre);
        }
    }
}

void PachinkoBoard::_buildSlots() {
    for (int post = 0; post <= SLOTS; ++post) {
        const Point head = FIRST_POST + Point{_area.x + post * POST_PITCH, 0};
        Woodwork::addWall(_space, {head.x - POST_RADIUS, head.y, 2 * POST_RADIUS, POST_HEIGHT}, SLOT_WOOD)
            ->addShape({physics::Outline::circle(POST_RADIUS, {POST_RADIUS, 0}), SLOT_WOOD});
        Woodwork::addPiece(*this, "minigames/pachinko-bottom-segment", head - Point{POST_RADIUS, POST_RADIUS});
    }
    for (int slot = 0; slot < SLOTS; ++slot) {
        _hitBoxes.push_back(Woodwork::addWall(_space, hitBox(slot), SLOT_WOOD, HIT_BOX));
        addCentred(*this, "minigames/pachinko-slot", hitBox(slot).centre() - Point{0, POCKET_RISE});
    }
}

void PachinkoBoard::_buildBorders() {
    Woodwork::addFrameWalls(_space, _area, BORDER_THICKNESS);
    for (const double y : {_area.y, _area.bottom() - BORDER_THICKNESS})
        Woodwork::addPiece(*this, "minigames/pachinko-horizontal-plank", {_area.x, y});
    Woodwork::addPiece(*this, "minigames/pachinko-vertical-plank", _area.corner());
    Woodwork::addPiece(*this, "minigames/pachinko-vertical-plank", {_area.right() - BORDER_THICKNESS, _area.y}, true);
}

void PachinkoBoard::dropRock(Point position) {
    _rock = _space.addBody({.position = position, .kind = ROCK}, {physics::Outline::circle(ROCK_RADIUS), STONE});
    _rock->setGraphic(addCentred(*this, "minigames/pachinko-rock", position));
}

void PachinkoBoard::update() {
    _space.step(Global::TIMEDELTA);
    _space.updateGraphics();
    if (_rock && (_rock->isSleeping() || _rock->position().y > LOST_BELOW))
        _removeRock(std::nullopt);
}

void PachinkoBoard::_onRockPegCollision() {
    // Or it would bounce on the top of the peg for ever.
    if (_rock->fallsStraight())
        _rock->applyImpulse({drawHundredths({-100, 100}), 0});
    Audio::playSFX(Audio::SFX_ROCKBOUNCE);
}

void PachinkoBoard::_removeRock(std::optional<int> slot) {
    _rock->graphic()->removeFromParent();
    _space.removeBody(_rock);
    _onRockGone(slot);
}
