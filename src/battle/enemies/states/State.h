#pragma once

#include "battle/enemies/Enemy.h"
#include "data/EnemyWords.h"
#include "data/Layout.h"
#include "data/Maths.h"

// One way for an enemy to behave. A state sets the enemy up as it is built and then steers it, frame by frame, until
// another takes its place. Speeds are in pixels a frame and timers in frames.
class State {
public:
    virtual ~State() = default;

    virtual void Enter() {}
    // A warning mark goes with the state that put it up.
    void Exit();
    virtual void Update() = 0;

    std::string_view name() const { return _name; }

protected:
    State(Enemy& enemy, std::string_view name) : _enemy(enemy), _name(name) {}

    enum class Footing { Floor, Air };
    // Makes the enemy one that is alive and goes where it is told.
    void _takeControl(Footing footing);
    // Moves toward the next point; true once there.
    bool _step(double speed);
    // Shows one of the enemy's own clips.
    void _show(std::string_view kind, int frames, int fps, Playback playback = Playback::Loop);
    bool _isAtTheTop() const { return _enemy.currPoint().y <= Global::castleTopPoint(); }

    Enemy& _enemy;

private:
    std::string_view _name;
};

// A place at the foot of the wall from which it can be climbed.
int drawClimbX();
