#pragma once

#include <memory>
#include <string_view>

class Enemy;
class State;

// What an enemy has in mind: one behaviour state at a time. A state that has been left is never resumed.
class Brain {
public:
    explicit Brain(Enemy& enemy);

    // The new state, which sets itself up as it is built, takes over. A state may call this from its own update.
    void changeState(std::shared_ptr<State> state);
    void updateCurrentState();

    // One of the Global::STATE texts.
    std::string_view stateName() const;

private:
    std::shared_ptr<State> _state;
};
