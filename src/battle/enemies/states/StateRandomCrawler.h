#pragma once

#include "battle/enemies/states/Walker.h"

// Scrambles up the wall in legs of any length and slope, at a pace of its own that nothing slows.
class StateRandomCrawler : public Walker {
public:
    explicit StateRandomCrawler(Enemy& enemy);

private:
    double _speed() const override;
    void _nextLeg() override;
};
