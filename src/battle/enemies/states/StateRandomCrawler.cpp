/*
 * Supplies Walker with random legs: the constructor aims at a random x along the floor, and each
 * arrival short of the top brings another slanting climb.
 */
#include "battle/enemies/states/StateRandomCrawler.h"

#include "data/Draws.h"

namespace {

constexpr double WALK_SPEED = 0.5;
constexpr double CLIMB_SPEED = 1;
constexpr int LEFT_END = 70; // From the castle's left edge.
constexpr int RIGHT_END = 330;
constexpr IntPair RISE{20, 50};

int drawX() {
    return Global::castleX() + Global::randomNumber(LEFT_END, RIGHT_END);
}

} // namespace

StateRandomCrawler::StateRandomCrawler(Enemy& enemy) : Walker(enemy, Global::STATE_RANDOMCRAWLER) {
    _walkTo(drawX());
}

double StateRandomCrawler::_speed() const {
    return _isClimbing() ? CLIMB_SPEED : WALK_SPEED;
}

void StateRandomCrawler::_nextLeg() {
    _leaveFloor();
    // Drawn in a statement of its own, so the rise comes before the x; two draws inside one call
    // would have no fixed order.
    const int rise = drawBetween(RISE);
    _climbTo(drawX(), rise);
}
