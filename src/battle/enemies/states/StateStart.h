#pragma once

#include "battle/enemies/states/State.h"

// Where every enemy begins: on its first frame this hands it over to the behaviour of its type.
class StateStart : public State {
public:
    explicit StateStart(Enemy& enemy) : State(enemy, Global::STATE_START) {}

    void Update() override;
};
