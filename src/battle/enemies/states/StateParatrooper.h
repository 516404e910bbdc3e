#pragma once

#include "battle/enemies/states/State.h"

// Sinks from the sky beside the castle, facing it, and goes on foot from where it lands.
class StateParatrooper : public State {
public:
    explicit StateParatrooper(Enemy& enemy) : StateParatrooper(enemy, Global::STATE_PARATROOPER) {}

    void Update() override;

protected:
    StateParatrooper(Enemy& enemy, std::string_view name);

    virtual void _whileSinking() {}
    virtual void _goOnFoot() { _enemy.changeToHelmet(); }
};
