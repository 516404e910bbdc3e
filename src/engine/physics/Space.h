#pragma once

#include "engine/physics/Body.h"

#include <functional>
#include <vector>

class b2World;

namespace physics {

// Two bodies have begun to touch. They come in the order of the listener's kinds.
struct Collision {
    Body& first;
    Body& second;
    const Shape& firstShape;
    const Shape& secondShape;
    // What `first` received along the contact's normal; a floor that stops a fall gives a negative y.
    Point impulse;
};

// A world of rigid bodies. Listeners run right after the step in which their bodies met, so they may change anything;
// a collision whose body an earlier listener removed is passed over.
class Space {
public:
    using Listener = std::function<void(const Collision&)>;

    // `drag` is the share of its speed and spin that a body loses in a second.
    explicit Space(Point gravity, double drag = 0);
    ~Space();

    Body* addBody(const BodyDef& def);
    Body* addBody(const BodyDef& def, const Shape& shape);
    // Leaves the graphic alone. Removing a body twice, or none, does no harm.
    void removeBody(Body* body);
    int bodyCount() const;

    // Reported once for a pair of bodies, however many of their shapes touch, until they have parted.
    void onCollisionBegin(int firstKind, int secondKind, Listener listener);

    void step(double seconds);
    // Moves every body's graphic to it.
    void updateGraphics() const;
    // How long Box2D took over the last step.
    double stepMilliseconds() const;

private:
    class Contacts;

    std::unique_ptr<Contacts> _contacts;
    std::unique_ptr<b2World> _world;
    double _drag;
    std::uint32_t _nextSerial = 0;
    // Removed since the last step, and before it: a body's memory outlasts the frame of its removal.
    std::vector<std::unique_ptr<Body>> _removed;
    std::vector<std::unique_ptr<Body>> _removedEarlier;
};

} // namespace physics
