#pragma once

#include "battle/enemies/states/StateParatrooper.h"

// A paratrooper with its bow out: it shoots once on the way down, and lands as an archer.
class StateParatrooperArcher : public StateParatrooper {
public:
    explicit StateParatrooperArcher(Enemy& enemy);

private:
    void _whileSinking() override;
    void _goOnFoot() override { _enemy.changeToArcher(); }

    // Until the shot; it runs on below 0 afterwards.
    int _arrowTimer;
};
