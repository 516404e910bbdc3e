/*
 * Wraps a Box2D body so that callers can work in pixels. A shape is kept in the body's own list
 * and becomes a fixture that points back to it. A body with a floor height starts with only the
 * mass of its shape; before a step Space has it compare its reach with the floor, and it attaches
 * or drops the fixture to suit.
 */
#include "engine/physics/Body.h"

#include "engine/display/DisplayObject.h"
#include "engine/physics/Units.h"
#include "engine/physics/UserData.h"

#include <box2d/box2d.h>

namespace physics {

namespace {

constexpr double SQUARE_PIXELS_PER_UNIT_MASS = 1000;
// In px/s. Slower contacts do not bounce, so that things come to rest.
constexpr double BOUNCE_THRESHOLD = 20;
constexpr double NO_SPEED = 0.01;
// In pixels: more than Box2D's skin and what gravity adds in a step.
constexpr double FLOOR_MARGIN = 2;

// Box2D wraps each box in a skin half a pixel thick, on which it would rest visibly above the floor.
double withoutSkin(double side) {
    // With half a pixel of skin at each end, a side of 40 becomes 39. A side under 2 is halved
    // instead, so that a side of 1 does not shrink to nothing.
    return std::max(side - 2 * b2_polygonRadius * PIXELS_PER_METRE, side / 2);
}

// A shape in Box2D's terms.
struct Fixture {
    explicit Fixture(const Shape& shape);
    // The definition points at a shape inside this object, so a copy would still point into the
    // original. Box2D clones the shape in CreateFixture, so the object need only last for that
    // call.
    Fixture(const Fixture&) = delete;

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
};

Fixture::Fixture(const Shape& shape) {
    const Rect& bounds = shape.outline.bounds;
    double density = shape.material.density * SQUARE_PIXELS_PER_SQUARE_METRE / SQUARE_PIXELS_PER_UNIT_MASS;
    if (shape.outline.round) {
        circle.m_p = toMetres(bounds.centre());
        circle.m_radius = toMetres(bounds.width / 2);
        def.shape = &circle;
    } else {
        const double width = withoutSkin(bounds.width), height = withoutSkin(bounds.height);
        box.SetAsBox(toMetres(width / 2), toMetres(height / 2), toMetres(bounds.centre()), 0);
        // Makes up for the area trimmed off, so that the mass follows the outline as given: 40 by
        // 20 at density 1 weighs 0.8, though the box is only 39 by 19.
        density *= bounds.width * bounds.height / (width * height);
        def.shape = &box;
    }
    def.density = static_cast<float>(density);
    def.friction = static_cast<float>(shape.material.friction);
    def.restitutionThreshold = toMetres(BOUNCE_THRESHOLD);
    def.filter.categoryBits = shape.filter.group;
    def.filter.maskBits = shape.filter.mask;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
}

// Gives a body the mass of a shape without the shape itself.
void weigh(b2Body& body, const Shape& shape) {
    const Fixture fixture(shape);
    b2MassData mass;
    fixture.def.shape->ComputeMass(&mass, fixture.def.density);
    body.SetMassData(&mass);
}

} // namespace

Body::Body(b2Body& body, const BodyDef& def, std::uint32_t serial)
    : _body(body), _kind(def.kind), _serial(serial), _floorY(def.floorY) {
    _body.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Body::addShape(const Shape& shape) {
    const Rect& bounds = shape.outline.bounds;
    if (bounds.isEmpty())
        return;
    // Fixtures keep the address of their shape. Nodes of a list stay where they are when more are
    // added, which a vector would not promise.
    _shapes.push_front(shape);
    if (_floorY) {
        // The distance to the outline's centre plus half its diagonal: a centred box of 30 by 40
        // reaches 25.
        _reach = bounds.centre().length() + Point{bounds.width, bounds.height}.length() / 2;
        weigh(_body, shape);
    } else {
        _attachNewestShape();
    }
}

void Body::_attachNewestShape() {
    const Fixture fixture(_shapes.front());
    _body.CreateFixture(&fixture.def);
}

void Body::_watchFloor(double seconds) {
    if (!_floorY || _shapes.empty())
        return;
    // Y grows downwards, and a rising body counts as not moving. At y 500 with a reach of 25,
    // falling 600 px/s for 1/60 s, this is 535; a floor at 536 is then near, as the margin starts
    // at 534.
    const double lowest = position().y + _reach + std::max(velocity().y, 0.0) * seconds;
    const bool near = lowest >= *_floorY - FLOOR_MARGIN;
    b2Fixture* attached = _body.GetFixtureList();
    if (near && !attached) {
        _attachNewestShape();
    } else if (!near && attached) {
        _body.DestroyFixture(attached);
        // Box2D works the mass out again when a fixture goes, and with none left the body would
        // lose its weight.
        weigh(_body, _shapes.front());
    }
}

bool Body::removeShapes(std::string_view type) {
    bool found = false;
    for (b2Fixture *fixture = _body.GetFixtureList(), *next; fixture; fixture = next) {
        next = fixture->GetNext();
        if (shapeOf(fixture).type == type) {
            _body.DestroyFixture(fixture);
            found = true;
        }
    }
    return found;
}

bool Body::hasShape(std::string_view type) const {
    for (b2Fixture* fixture = _body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (shapeOf(fixture).type == type)
            return true;
    return false;
}

double Body::mass() const {
    return _body.GetMass();
}

Point Body::position() const {
    return toPixels(_body.GetPosition());
}

void Body::setPosition(Point position) {
    const b2Vec2 metres = toMetres(position);
    // Setting a body to where it already lies must not wake it.
    if (metres == _body.GetPosition())
        return;
    _body.SetTransform(metres, _body.GetAngle());
    // Two sleepers are never tested, and a goblin must still tread on a caltrop that lies at rest.
    _body.SetAwake(true);
}

double Body::rotation() const {
    return _body.GetAngle();
}

void Body::setRotation(double radians) {
    _body.SetTransform(_body.GetPosition(), static_cast<float>(radians));
}

Point Body::velocity() const {
    return toPixels(_body.GetLinearVelocity());
}

void Body::setVelocity(Point velocity) {
    _body.SetLinearVelocity(toMetres(velocity));
}

bool Body::fallsStraight() const {
    return std::abs(velocity().x) < NO_SPEED;
}

void Body::setAngularVelocity(double radiansPerSecond) {
    // Fixed rotation only stops forces from turning a body; Box2D would still turn it at a speed
    // set directly.
    if (!_body.IsFixedRotation())
        _body.SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

void Body::applyImpulse(Point impulse) {
    _body.ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

void Body::applyAngularImpulse(double impulse) {
    // Angular impulse goes with the square of length, so 2500 here is 1 to Box2D.
    _body.ApplyAngularImpulse(static_cast<float>(impulse / SQUARE_PIXELS_PER_SQUARE_METRE), true);
}

bool Body::allowMovement() const {
    return _body.GetType() == b2_dynamicBody;
}

void Body::setAllowMovement(bool allow) {
    if (allow == allowMovement())
        return;
    _body.SetType(allow ? b2_dynamicBody : b2_kinematicBody);
    // The change of type drops the body's contacts; this has Box2D find them again before it next tests any.
    _body.SetTransform(_body.GetPosition(), _body.GetAngle());
}

bool Body::isSleeping() const {
    return !_body.IsAwake();
}

void Body::setGraphic(DisplayObject* graphic) {
    _graphic = graphic;
    updateGraphic();
}

void Body::updateGraphic() const {
    if (DisplayObject* graphic = _graphic) {
        graphic->setPosition(position());
        graphic->setRotation(rotation());
    }
}

} // namespace physics
