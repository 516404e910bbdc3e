#include "battle/enemies/Brain.h"

#include "battle/enemies/states/StateStart.h"

Brain::Brain(Enemy& enemy) : _state(std::make_shared<StateStart>(enemy)) {
    _state->Enter();
}

void Brain::changeState(std::shared_ptr<State> state) {
    _state->Exit();
    _state = std::move(state);
    _state->Enter();
}

void Brain::updateCurrentState() {
    // A state that replaces itself has to outlive its own update.
    const std::shared_ptr<State> running = _state;
    running->Update();
}

std::string_view Brain::stateName() const {
    return _state->name();
}
