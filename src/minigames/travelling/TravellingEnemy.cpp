/*
 * Turns a type name into a set of sizes, end points and animation settings, then moves a point in
 * a straight line from start to target at a steady speed. The sprite is placed only once, at the
 * start; after that main() changes just the point, and the owner has to carry the picture along.
 */
#include "minigames/travelling/TravellingEnemy.h"

#include "data/EventNames.h"
#include "data/Layout.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/display/Clip.h"
#include "minigames/travelling/Journey.h"

namespace {

constexpr double MOVEMENT_SPEED = 0.5; // Pixels a frame.
constexpr double START_OFF_STAGE = 50;
// The top of a goblin who stands on the road.
constexpr double FLOOR_Y = Journey::FLOOR_Y - Journey::ENEMY_HEIGHT;
constexpr double RIDER_Y = FLOOR_Y - 10;
constexpr double RIDER_HEIGHT = 35;
constexpr double GLIDER_START_ABOVE_ROOF = 50;

} // namespace

// Start and target are places for the top left corner of his box. A type that is neither rider nor
// glider falls through to the runner.
TravellingEnemy::Kind TravellingEnemy::_kindOf(std::string_view type) {
    const Rect coach = Journey::coachBox();
    // He stops with his left edge against the coach's right side.
    if (type == Global::TRAVELLINGENEMYTYPE_RIDER)
        return {.type = Global::TRAVELLINGENEMYTYPE_RIDER,
                .size = {Journey::ENEMY_WIDTH, RIDER_HEIGHT},
                .start = {Global::stageW() + START_OFF_STAGE, RIDER_Y},
                .target = {coach.right(), RIDER_Y},
                .clip = "characters/goblin-rider-run",
                .frames = 12,
                .fps = 30,
                .clipOffset = {-8, 0}};
    // Width and height are swapped, since he lies flat. That is why ENEMY_WIDTH is taken off the
    // roof's height: his underside comes to rest on the roof.
    if (type == Global::TRAVELLINGENEMYTYPE_GLIDER)
        return {.type = Global::TRAVELLINGENEMYTYPE_GLIDER,
                .size = {Journey::ENEMY_HEIGHT, Journey::ENEMY_WIDTH},
                .start = {-START_OFF_STAGE, coach.y - GLIDER_START_ABOVE_ROOF},
                .target = {coach.x, coach.y - Journey::ENEMY_WIDTH},
                .clip = "characters/goblin-glider-fly",
                .frames = 4,
                .fps = 15,
                .clipOffset = {0, -3}};
    return {.type = Global::TRAVELLINGENEMYTYPE_RUNNER,
            .size = {Journey::ENEMY_WIDTH, Journey::ENEMY_HEIGHT},
            .start = {-START_OFF_STAGE, FLOOR_Y},
            .target = {coach.x, FLOOR_Y},
            .clip = "characters/goblin-runner-walk",
            .frames = 8,
            .fps = 30,
            // His picture has room for a hat above his box.
            .clipOffset = {-2, -6}};
}

// Both points read _kind, so it must stay declared before them in the class.
TravellingEnemy::TravellingEnemy(std::string_view type)
    : _kind(_kindOf(type)), _currPoint(_kind.start), _targetPoint(_kind.target) {}

void TravellingEnemy::_init() {
    _clip = add<Clip>(_kind.clip, 1, _kind.frames, _kind.fps);
    _clip->setPosition(_kind.clipOffset);
    setPosition(_currPoint);
}

void TravellingEnemy::main() {
    _clip->advanceTime(Global::TIMEDELTA);
    // Worked out afresh on each call, so a new target takes effect with the next step.
    const Point way = _targetPoint - _currPoint;
    // Within one step he is put on the target exactly: from 0.3 away, a full step of 0.5 would
    // carry him past it. It also keeps a zero length away from withLength.
    if (way.length() > MOVEMENT_SPEED) {
        _currPoint = _currPoint + way.withLength(MOVEMENT_SPEED);
        return;
    }
    _currPoint = _targetPoint;
    dispatchEventWith(Global::EVENT_MINIGAME_TRAVELLING_ENEMY_SUCCESSFUL, BUBBLES);
}
