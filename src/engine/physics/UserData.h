#pragma once

#include "engine/physics/Body.h"

#include <box2d/box2d.h>

// From Box2D's objects back to ours.
namespace physics {

inline Body& bodyOf(b2Body* body) {
    return *reinterpret_cast<Body*>(body->GetUserData().pointer);
}

inline const Shape& shapeOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Shape*>(fixture->GetUserData().pointer);
}

} // namespace physics
