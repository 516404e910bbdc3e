#include "engine/physics/Body.h"

#include "engine/display/DisplayObject.h"
#include "engine/physics/Units.h"

#include <box2d/box2d.h>

namespace physics {

namespace {

constexpr double SQUARE_PIXELS_PER_UNIT_MASS = 1000;
// In px/s. Slower contacts do not bounce, so that things come to rest.
constexpr double BOUNCE_THRESHOLD = 20;
constexpr double NO_SPEED = 0.01;

// Box2D wraps each box in a skin half a pixel thick, on which it would rest visibly above the floor.
double withoutSkin(double side) {
    return std::max(side - 2 * b2_polygonRadius * PIXELS_PER_METRE, side / 2);
}

} // namespace

Body::Body(b2Body& body, int kind, std::uint32_t serial) : _body(body), _kind(kind), _serial(serial) {
    _body.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void Body::addShape(const Shape& shape) {
    const Rect& bounds = shape.outline.bounds;
    if (bounds.isEmpty())
        return;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    double density = shape.material.density * SQUARE_PIXELS_PER_SQUARE_METRE / SQUARE_PIXELS_PER_UNIT_MASS;
    if (shape.outline.round) {
        circle.m_p = toMetres(bounds.centre());
        circle.m_radius = toMetres(bounds.width / 2);
        fixture.shape = &circle;
    } else {
        const double width = withoutSkin(bounds.width), height = withoutSkin(bounds.height);
        box.SetAsBox(toMetres(width / 2), toMetres(height / 2), toMetres(bounds.centre()), 0);
        density *= bounds.width * bounds.height / (width * height);
        fixture.shape = &box;
    }
    fixture.density = static_cast<float>(density);
    fixture.friction = static_cast<float>(shape.material.friction);
    fixture.restitutionThreshold = toMetres(BOUNCE_THRESHOLD);
    fixture.filter.categoryBits = shape.filter.group;
    fixture.filter.maskBits = shape.filter.mask;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&_shapes.emplace_front(shape));
    _body.CreateFixture(&fixture);
}

bool Body::removeShapes(std::string_view type) {
    bool found = false;
    for (b2Fixture *fixture = _body.GetFixtureList(), *next; fixture; fixture = next) {
        next = fixture->GetNext();
        if (reinterpret_cast<const Shape*>(fixture->GetUserData().pointer)->type == type) {
            _body.DestroyFixture(fixture);
            found = true;
        }
    }
    return found;
}

double Body::mass() const {
    return _body.GetMass();
}

Point Body::position() const {
    return toPixels(_body.GetPosition());
}

void Body::setPosition(Point position) {
    const b2Vec2 metres = toMetres(position);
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

double Body::angularVelocity() const {
    return _body.GetAngularVelocity();
}

void Body::setAngularVelocity(double radiansPerSecond) {
    if (!_body.IsFixedRotation())
        _body.SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

void Body::applyImpulse(Point impulse) {
    _body.ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

void Body::applyAngularImpulse(double impulse) {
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

void Body::setAllowRotation(bool allow) {
    _body.SetFixedRotation(!allow);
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
