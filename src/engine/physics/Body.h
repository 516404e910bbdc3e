#pragma once

#include "engine/core/Tracked.h"
#include "engine/physics/Shape.h"

#include <forward_list>
#include <optional>

class b2Body;
class DisplayObject;

namespace physics {

enum class Motion {
    Static,
    // Keeps its place and velocity unless they are set; it pushes free bodies, and meets neither static nor locked
    // ones.
    Locked,
    Free,
};

struct BodyDef {
    Motion motion = Motion::Free;
    Point position;
    bool allowRotation = true;
    // Too fast to be tested against other free bodies only once a step.
    bool bullet = false;
    // The callback type by which collision listeners choose their bodies; 0 is heard by none.
    int kind = 0;
    // For a free body of one shape that meets nothing but a level floor: that floor's y. Box2D pairs up all shapes that
    // overlap before it asks whether they may collide, so a cloud of such bodies is cheap only if it is told.
    std::optional<double> floorY;
};

// One rigid body of a Space. Once removed it meets nothing and every Handle to it is null, but it may still be read
// and written until the frame ends.
class Body : public Tracked {
public:
    // An outline without area adds nothing.
    void addShape(const Shape& shape);
    // Takes off the shapes of a type; false when there was none.
    bool removeShapes(std::string_view type);
    bool hasShape(std::string_view type) const;

    int kind() const { return _kind; }
    double mass() const;

    Point position() const;
    void setPosition(Point position);
    double rotation() const;
    void setRotation(double radians);

    Point velocity() const;
    void setVelocity(Point velocity);
    // No sideways speed, to within single precision.
    bool fallsStraight() const;
    void setAngularVelocity(double radiansPerSecond);

    // At the centre of mass. Neither moves a locked body.
    void applyImpulse(Point impulse);
    void applyAngularImpulse(double impulse);

    bool allowMovement() const;
    // Switches between locked and free. What is touching the body at that moment does not begin to touch it again.
    void setAllowMovement(bool allow);
    bool isSleeping() const;

    // The picture that follows the body; the display list owns it.
    DisplayObject* graphic() const { return _graphic; }
    void setGraphic(DisplayObject* graphic);
    // Gives the graphic the body's position and rotation.
    void updateGraphic() const;

private:
    friend class Space;

    Body(b2Body& body, const BodyDef& def, std::uint32_t serial);

    void _attachNewestShape();
    // Box2D has the shape of a body with a `floorY` only in the steps in which it could touch that floor.
    void _watchFloor(double seconds);

    b2Body& _body;
    int _kind;
    std::uint32_t _serial;
    std::optional<double> _floorY;
    // No corner of it lies farther from its position, however it turns.
    double _reach = 0;
    // Removed shapes stay, since a collision that is waiting to be reported may name one.
    std::forward_list<Shape> _shapes;
    Handle<DisplayObject> _graphic;
};

} // namespace physics
