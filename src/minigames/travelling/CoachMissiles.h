#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

// The layer of the rocks and arrows that are on their way from the coach.
class CoachMissiles : public Sprite {
public:
    explicit CoachMissiles(physics::Space& space) : _space(space) {}

    void dropRockBehind();
    void fireArrowInFront();
    void launchArrow(Point start, double radians);

    // Once a frame, before the physics step. Drops what has come to rest or left the stage.
    void update();
    void remove(physics::Body& missile);

private:
    physics::Space& _space;
    std::vector<Handle<physics::Body>> _bodies;
};
