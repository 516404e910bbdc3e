/*
 * Runs the Box2D world and tells listeners which bodies have met. During a step the contact
 * callbacks only collect collisions and their impulses; the listeners are called after Box2D has
 * finished, because its world may not be changed while it steps. A removed body is disabled at
 * once but destroyed only in a later step, so references to it in waiting reports stay good.
 */
#include "engine/physics/Space.h"

#include "engine/physics/Units.h"
#include "engine/physics/UserData.h"

#include <box2d/box2d.h>
#include <deque>
#include <unordered_map>
#include <utility>

namespace physics {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Rolling resistance, as a share of the load, at a rolling friction of 1.
constexpr double ROLLING_RESISTANCE = 0.04;

// Box2D lets a circle roll for ever. Take some of its spin for the load that it bears, but never reverse it.
void resistRolling(b2Fixture* fixture, float load) {
    const Shape& shape = shapeOf(fixture);
    if (!shape.outline.round || shape.material.rollingFriction <= 0)
        return;
    b2Body& body = *fixture->GetBody();
    // The square root makes four times the friction brake twice as hard: 5 gives about 0.09 of the
    // load and 20 about 0.18.
    const auto limit = static_cast<float>(ROLLING_RESISTANCE * std::sqrt(shape.material.rollingFriction) *
                                          fixture->GetShape()->m_radius * load);
    // Speed times inertia is the whole spin, so the clamp takes off either the limit or what is
    // left, whichever is less.
    body.ApplyAngularImpulse(-std::clamp(body.GetAngularVelocity() * body.GetInertia(), -limit, limit), false);
}

} // namespace

// Turns Box2D's contacts between shapes into one report for each pair of bodies.
class Space::Contacts final : public b2ContactListener {
public:
    void listen(int firstKind, int secondKind, Listener listener) {
        _rules.push_back({firstKind, secondKind, std::move(listener)});
    }

    void report() {
        // Pairs part only here, so that a contact which Box2D drops and rebuilds is not a new collision.
        for (const std::uint64_t key : _parting)
            if (const auto pair = _pairs.find(key); pair != _pairs.end() && pair->second.touching == 0)
                _pairs.erase(pair);
        _parting.clear();

        // Raised before the listeners run, so that contacts of the next step carry a new number
        // and no older pair can claim a place in the emptied list.
        ++_step;
        // The reports are moved out first, so that nothing a listener sets off can change the list
        // being walked. Each is tested just before its call, as an earlier listener may have
        // removed a body.
        for (const auto& [rule, collision] : std::exchange(_begun, {}))
            if (collision.first.isAlive() && collision.second.isAlive())
                rule->listener(collision);
    }

private:
    struct Rule {
        int firstKind;
        int secondKind;
        Listener listener;
    };

    // Counts the touching contacts between two bodies. The index into the waiting reports holds
    // only while the step number is the current one, since both lapse together.
    struct Pair {
        int touching = 0;
        std::uint64_t beganInStep = 0;
        std::size_t report = 0;
    };

    static std::uint64_t _key(b2Contact* contact) {
        const std::uint64_t a = bodyOf(contact->GetFixtureA()->GetBody())._serial;
        const std::uint64_t b = bodyOf(contact->GetFixtureB()->GetBody())._serial;
        // The smaller serial goes in the upper half, so serials 3 and 7 give the same key
        // whichever body Box2D names first.
        return std::min(a, b) << 32 | std::max(a, b);
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        const double elasticity = (shapeOf(a).material.elasticity + shapeOf(b).material.elasticity) / 2;
        // The fixtures are given no restitution of their own, so the contact gets it here, before
        // it is solved: elasticities of 0.4 and 0.8 give 0.6.
        contact->SetRestitution(static_cast<float>(std::clamp(elasticity, 0.0, 1.0)));

        const int kindA = bodyOf(a->GetBody()).kind(), kindB = bodyOf(b->GetBody()).kind();
        // The first rule that fits, in order of registration, takes the pair, and later ones for
        // the same kinds are not asked. The bodies are swapped where needed to match the rule's
        // order.
        for (const Rule& rule : _rules) {
            if (rule.firstKind == kindA && rule.secondKind == kindB)
                return _begin(rule, _key(contact), a, b);
            if (rule.firstKind == kindB && rule.secondKind == kindA)
                return _begin(rule, _key(contact), b, a);
        }
    }

    void _begin(const Rule& rule, std::uint64_t key, b2Fixture* first, b2Fixture* second) {
        // Leaves a known pair as it is, so a second shape that touches only raises the count. The
        // size of the list is the index that a new report is about to get.
        const auto [pair, isNew] = _pairs.try_emplace(key, Pair{0, _step, _begun.size()});
        ++pair->second.touching;
        if (isNew)
            _begun.emplace_back(
                &rule, Collision{bodyOf(first->GetBody()), bodyOf(second->GetBody()), shapeOf(first), shapeOf(second)});
    }

    // Also called between steps, when a body is disabled or changes type. The pair is only marked
    // here; if it touches again in the next step, its count is above zero by the time of the
    // report and it stays.
    void EndContact(b2Contact* contact) override {
        if (const auto pair = _pairs.find(_key(contact)); pair != _pairs.end() && --pair->second.touching == 0)
            _parting.push_back(pair->first);
    }

    // Box2D may call this several times in a step, for several contacts or for the extra passes of
    // fast bodies, so the impulse is added up. Only pairs that began in this step still have a
    // report to add to.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* solved) override {
        float load = 0;
        for (int point = 0; point < solved->count; ++point)
            load += solved->normalImpulses[point];
        resistRolling(contact->GetFixtureA(), load);
        resistRolling(contact->GetFixtureB(), load);

        const auto pair = _pairs.find(_key(contact));
        if (pair == _pairs.end() || pair->second.beganInStep != _step)
            return;
        Collision& collision = _begun[pair->second.report].second;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The normal points from A to B, the way in which B is pushed.
        const bool firstIsB = &collision.first == &bodyOf(contact->GetFixtureB()->GetBody());
        collision.impulse = collision.impulse + toPixels((firstIsB ? load : -load) * manifold.normal);
    }

    // Waiting reports point at rules, and a deque does not move its elements when one is added at
    // the end, so a listener may register another.
    std::deque<Rule> _rules;
    std::unordered_map<std::uint64_t, Pair> _pairs;
    std::vector<std::uint64_t> _parting;
    std::vector<std::pair<const Rule*, Collision>> _begun;
    std::uint64_t _step = 0;
};

Space::Space(Point gravity, double drag)
    : _contacts(std::make_unique<Contacts>()), _world(std::make_unique<b2World>(toMetres(gravity))), _drag(drag) {
    // The world keeps only a plain pointer to the listener. Contacts is declared before the world
    // and is therefore destroyed after it.
    _world->SetContactListener(_contacts.get());
}

// Disabled bodies are skipped because the two lists of removed ones own them and would delete them
// again. The Box2D bodies themselves go with the world.
Space::~Space() {
    // Box2D's own list is the only one of the living bodies, so they are owned through it.
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (body->IsEnabled())
            delete &bodyOf(body);
}

Body* Space::addBody(const BodyDef& def) {
    b2BodyDef body;
    body.type = def.motion == Motion::Free     ? b2_dynamicBody
                : def.motion == Motion::Locked ? b2_kinematicBody
                                               : b2_staticBody;
    body.position = toMetres(def.position);
    body.fixedRotation = !def.allowRotation;
    body.bullet = def.bullet;
    body.linearDamping = body.angularDamping = static_cast<float>(_drag);
    // Box2D keeps the address of this object as user data, so it must stay in one place for as
    // long as the Box2D body does.
    return new Body(*_world->CreateBody(&body), def, _nextSerial++);
}

Body* Space::addBody(const BodyDef& def, const Shape& shape) {
    Body* body = addBody(def);
    body->addShape(shape);
    return body;
}

void Space::removeBody(Body* body) {
    if (!body || !body->isAlive())
        return;
    // Disabling drops the contacts, and the callback for that reads the body's serial, so the
    // object must still exist here.
    body->_body.SetEnabled(false);
    body->_retire();
    _removed.emplace_back(body);
}

int Space::bodyCount() const {
    // Removed bodies stay in Box2D's count until they are destroyed: 10 in the world with 2
    // removed lately and 1 earlier makes 7.
    return _world->GetBodyCount() - static_cast<int>(_removed.size() + _removedEarlier.size());
}

void Space::onCollisionBegin(int firstKind, int secondKind, Listener listener) {
    _contacts->listen(firstKind, secondKind, std::move(listener));
}

void Space::step(double seconds) {
    // Box2D's half goes first, since it is reached through the objects that the next assignment
    // frees. A body removed by a listener in one step is thus moved over in the second and
    // destroyed in the third.
    for (const auto& body : _removedEarlier)
        _world->DestroyBody(&body->_body);
    _removedEarlier = std::exchange(_removed, {});

    // Fixtures cannot be added or dropped during the step, so floors are checked before it. A
    // sleeper does not move and can keep what it has.
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (body->IsEnabled() && body->IsAwake())
            bodyOf(body)._watchFloor(seconds);
    _world->Step(static_cast<float>(seconds), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    _contacts->report();
}

void Space::updateGraphics() const {
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (body->IsEnabled())
            bodyOf(body).updateGraphic();
}

double Space::stepMilliseconds() const {
    return _world->GetProfile().step;
}

} // namespace physics
