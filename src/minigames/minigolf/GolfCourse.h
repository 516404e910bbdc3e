#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

// The one hole of the castle's minigolf, seen from above: three lanes joined in a zigzag, and the ball on them. It
// stands in the middle of the stage; its own coordinates start at the outer corner of its walls.
class GolfCourse : public Sprite {
public:
    enum class Ball { AtRest, Rolling, Holed };

    GolfCourse();

    Ball ball() const { return _state; }
    Point ballPosition() const { return _ball->position(); }

    void strike(double radians, double powerPercentage);
    // One frame.
    void update();

private:
    void _buildWalls();
    void _watchBall();

    physics::Space _space;
    Handle<physics::Body> _ball;
    Ball _state = Ball::AtRest;
};
