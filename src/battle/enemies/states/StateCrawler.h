#pragma once

#include "battle/enemies/states/Walker.h"

// Zigzags up the wall between the place where it reached it and another some way off.
class StateCrawler : public Walker {
public:
    explicit StateCrawler(Enemy& enemy);

private:
    void _nextLeg() override;

    int _towardX = 0;
    int _awayX = 0;
};
