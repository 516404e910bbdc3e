/*
 * Places the enemy above the stage to one side of the castle, then lowers it by 0.5 a frame until
 * it meets the floor. _whileSinking runs after each of those moves and _goOnFoot once the floor is
 * reached, so subclasses can add to the descent and choose what it becomes.
 */
#include "battle/enemies/states/StateParatrooper.h"

#include "data/Draws.h"

namespace {

constexpr double FALLSPEED = 0.5;
constexpr int START_Y = -50;
constexpr int LEFT_TOWER_CLEARANCE = 30;
constexpr int RIGHT_TOWER_CLEARANCE = 10;
constexpr int RIGHT_EDGE_CLEARANCE = 20;

// Both ranges stay clear of the castle, by 30 on the left and 10 on the right.
int drawDropX() {
    return coinToss() ? Global::randomNumber(0, Global::castleX() - LEFT_TOWER_CLEARANCE)
                      : Global::randomNumber(Global::castleTower2Right() + RIGHT_TOWER_CLEARANCE,
                                             Global::stageW() - RIGHT_EDGE_CLEARANCE);
}

} // namespace

StateParatrooper::StateParatrooper(Enemy& enemy, std::string_view name) : State(enemy, name) {
    enemy.resetStun();
    _takeControl(Footing::Air);
    enemy.setTouchingFloor(false);
    enemy.currPoint() = {drawDropX(), START_Y};
    enemy.setNextPoint({Global::stageCentre(), Global::FLOOR_Y});
    enemy.setFacingLeft(enemy.currPoint().x >= Global::stageCentre());
    _show("fly", 13, 10);
}

void StateParatrooper::Update() {
    if (_enemy.currPoint().y < _enemy.floorYPos()) {
        _enemy.currPoint().y += FALLSPEED;
        _whileSinking();
    } else {
        _enemy.paratrooperLanded();
        _goOnFoot();
    }
}
