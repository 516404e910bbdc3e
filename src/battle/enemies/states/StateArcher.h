#pragma once

#include "battle/enemies/states/Walker.h"

// Walks to a place below the wall, aims with a warning, shoots, and does so once more before it leaves. A stun spoils
// the shot that it was aiming, but not its count.
class StateArcher : public Walker {
public:
    explicit StateArcher(Enemy& enemy) : StateArcher(enemy, Global::STATE_ARCHER) {}

protected:
    StateArcher(Enemy& enemy, std::string_view name);

    virtual bool _doneFiringArrows() const;

private:
    enum class Phase { Walking, Telegraphing, FollowingThrough };

    void _act() override;
    void _actStunned() override;
    void _nextLeg() override;
    void _shoot();
    void _moveOn();
    void _showWalk();

    Phase _phase = Phase::Walking;
    int _timer = 0;
    int _noOfArrowsShot = 0;
    int _fps;
};
