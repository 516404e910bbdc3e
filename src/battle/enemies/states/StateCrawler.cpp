#include "battle/enemies/states/StateCrawler.h"

namespace {

constexpr int MIN_CRAWLDIST_X = 75;
constexpr int MIN_CRAWLDIST_Y = 38;

// On a wall too narrow to have a place far enough from `x`, its farther end has to do.
int farClimbX(int x) {
    const int left = Global::castleClimbPointLeft();
    const int right = Global::castleClimbPointRight();
    const int fartherEnd = x - left > right - x ? left : right;
    if (std::abs(fartherEnd - x) <= MIN_CRAWLDIST_X)
        return fartherEnd;
    int far = x;
    while (std::abs(far - x) < MIN_CRAWLDIST_X)
        far = drawClimbX();
    return far;
}

} // namespace

StateCrawler::StateCrawler(Enemy& enemy) : Walker(enemy, Global::STATE_CRAWLER) {
    enemy.showWalk(enemy.costume());
}

void StateCrawler::_nextLeg() {
    if (!_isClimbing()) {
        _awayX = toInt(_enemy.currPoint().x);
        _towardX = farClimbX(_awayX);
        _climb();
    }
    _climbTo(_towardX, MIN_CRAWLDIST_Y);
    std::swap(_towardX, _awayX);
}
