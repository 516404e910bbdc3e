#pragma once

#include "battle/enemies/states/State.h"

// The King darts about the wall in his flying machine and fires at the flags from each stop. Rocks glance off its dome
// until other blows have cracked it; after that he stops for less long and fires two balls at a time.
class StateBossKing : public State {
public:
    explicit StateBossKing(Enemy& enemy);

    void Update() override;

private:
    // Each phase starts with a flight to the middle of the stage.
    void _startPhase(bool second);
    void _hover();
    void _flyToNextStop();

    bool _inPhase2 = false;
    bool _startingPhase = true;
    bool _pointReached = false;
    bool _projectileFired = false;
    int _timer = 0;
};
