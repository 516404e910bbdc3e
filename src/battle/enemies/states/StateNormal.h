#pragma once

#include "battle/enemies/states/Walker.h"

// The plain goblin, the flyer that has landed, and the zombie, which first has to get up.
class StateNormal : public Walker {
public:
    explicit StateNormal(Enemy& enemy);

    void Update() override;

private:
    int _riseTimer = 0;
};
