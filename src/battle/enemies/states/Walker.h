#pragma once

#include "battle/enemies/states/State.h"

// What the goblins on foot share: each goes from point to point in straight legs and stands still while stunned. Left
// to itself a walker makes for the wall, climbs it and takes a flag; each kind says only how it differs.
class Walker : public State {
public:
    void Update() override;

protected:
    Walker(Enemy& enemy, std::string_view name);

    // One frame, awake or stunned.
    virtual void _act();
    virtual void _actStunned() {}
    virtual double _speed() const { return _enemy.movementSpeed(); }
    // A leg has ended short of the top.
    virtual void _nextLeg() { _climb(); }

    void _walkTo(double x) { _enemy.setNextPoint({x, _enemy.currPoint().y}); }
    // Straight up from where it is.
    void _climb();
    // Takes hold of the wall, without a change of clip or course.
    void _leaveFloor();
    // A slanting leg up the wall that ends no higher than the top.
    void _climbTo(int x, int rise);
    bool _isClimbing() const { return _climbing; }

private:
    bool _climbing = false;
};
