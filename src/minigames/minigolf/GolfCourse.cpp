/*
 * Simulates the ball in a space without gravity, where drag slows it and the walls throw it back.
 * A strike sets the state to Rolling, and from then on each update judges the ball before it steps
 * the space, until the ball is AtRest or Holed. The owner learns of this by asking for the state.
 * Once the ball is holed its body is gone, so neither a strike nor a question about its position
 * may follow.
 */
#include "minigames/minigolf/GolfCourse.h"

#include "engine/core/Numbers.h"
#include "minigames/Woodwork.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr int WIDTH = 349;
constexpr int HEIGHT = 321;
constexpr Point HOLE{41, 41};
constexpr double DRAG = 2;
constexpr Point BALL_START{315, 280};
constexpr double BALL_RADIUS = 4;
constexpr physics::Material BALL{.density = 2, .elasticity = 1, .friction = 0};
// The impulse for each percent of power.
constexpr double ONE_PERCENT_POWER = 3;
// In px/s along either axis. A slower ball is stopped, so that the player need not wait for it.
constexpr double CREEP = 1;
// In whole pixels between the centres. The ball drops at any speed.
constexpr int CAPTURE_DISTANCE = 9;

struct Piece {
    std::string_view picture;
    double width;
    double height;
};

constexpr Piece LONG_ACROSS{"minigames/minigolf-wood-horizontal-long", 349, 10};
constexpr Piece SHORT_ACROSS{"minigames/minigolf-wood-horizontal-short", 278, 10};
constexpr Piece LONG_DOWN{"minigames/minigolf-wood-vertical-long", 10, 201};
constexpr Piece SHORT_DOWN{"minigames/minigolf-wood-vertical-short", 10, 81};
constexpr Piece VERY_SHORT_DOWN{"minigames/minigolf-wood-vertical-veryshort", 10, 59};

struct Wall {
    Point corner;
    Piece piece;
};

// Each corner is the top left one. The short pieces leave the turns of the zigzag open: the wall
// at y 71 ends at x 278, which leaves 61 pixels before the right-hand wall at 339. The very short
// pieces close the ends between two such walls, from 71 down to 130.
constexpr Wall WALLS[] = {
    {{0, 0}, LONG_ACROSS},        {{0, 71}, SHORT_ACROSS},      {{0, 120}, SHORT_ACROSS}, {{71, 191}, SHORT_ACROSS},
    {{71, 240}, SHORT_ACROSS},    {{0, 311}, LONG_ACROSS},      {{0, 0}, SHORT_DOWN},     {{339, 0}, LONG_DOWN},
    {{268, 71}, VERY_SHORT_DOWN}, {{71, 191}, VERY_SHORT_DOWN}, {{0, 120}, LONG_DOWN},    {{339, 240}, SHORT_DOWN},
};

// Square blocks, turned to cut the lanes' corners.
constexpr double CORNER_SIZE = 16;
constexpr Point CORNERS[] = {{10, 10}, {338, 10}, {11, 71}, {10, 130}, {338, 190}, {338, 250}, {10, 311}, {338, 310}};

} // namespace

GolfCourse::GolfCourse() : _space({}, DRAG) {
    setPosition(middleOfStage(WIDTH, HEIGHT).corner());
    add<Image>("minigames/minigolf-green");
    _buildWalls();
    _ball = _space.addBody({.position = BALL_START, .allowRotation = false, .bullet = true},
                           {physics::Outline::circle(BALL_RADIUS), BALL});
    _ball->setGraphic(addCentred(*this, "minigames/minigolf-ball", BALL_START));
    addCentred(*this, "minigames/minigolf-hole", HOLE);
}

void GolfCourse::_buildWalls() {
    for (const Point centre : CORNERS) {
        physics::Body* block = _space.addBody({.motion = physics::Motion::Static, .position = centre},
                                              {physics::Outline::box(CORNER_SIZE, CORNER_SIZE)});
        // An eighth of a full turn sets the square on its tip, so that its points reach about 11
        // pixels from the centre and its sides face the lane at a slant.
        block->setRotation(HALF_TURN / 4);
        block->setGraphic(addCentred(*this, "minigames/minigolf-wood-corner", centre));
    }
    for (const auto& [corner, piece] : WALLS) {
        Woodwork::addWall(_space, {corner.x, corner.y, piece.width, piece.height});
        Woodwork::addPiece(*this, piece.picture, corner);
    }
}

void GolfCourse::strike(double radians, double powerPercentage) {
    // Full power gives an impulse of 300, and the weakest pull of 9 percent gives 27.
    _ball->applyImpulse(Point::towards(radians) * toInt(ONE_PERCENT_POWER * powerPercentage));
    _state = Ball::Rolling;
}

void GolfCourse::update() {
    // Skipping the check in the other states also keeps a holed ball, whose body has been removed,
    // from being asked for its position.
    if (_state == Ball::Rolling)
        _watchBall();
    _space.step(Global::TIMEDELTA);
    _space.updateGraphics();
}

void GolfCourse::_watchBall() {
    if (_ball->isSleeping()) {
        _state = Ball::AtRest;
    } else if (wholeDistance(HOLE, ballPosition()) <= CAPTURE_DISTANCE) {
        _state = Ball::Holed;
        // The picture is reached through the body, so it has to go before the body does.
        _ball->graphic()->removeFromParent();
        _space.removeBody(_ball);
    } else if (const Point velocity = _ball->velocity();
               std::max(std::abs(velocity.x), std::abs(velocity.y)) <= CREEP) {
        // The state stays Rolling here. It turns to AtRest in a later frame, when the space has
        // put the halted ball to sleep.
        _ball->setVelocity({});
    }
}
