/*
 * Throws out pieces that pair a particle picture with a physics body, and clears them away when
 * they are spent. The floor callback only counts bounces and hides a piece, while update() removes
 * picture and body together.
 */
#include "widgets/Debris.h"

#include "data/Draws.h"
#include "data/InitData.h"
#include "data/Layout.h"
#include "engine/core/Numbers.h"
#include "widgets/Particle.h"

namespace {

// No two pieces weigh quite the same, so that a burst spreads out. In percent of the material's density.
constexpr int LIGHTEST = 90;
constexpr int HEAVIEST = 110;

// Powers are given in hundredths, so a draw of 250 becomes an impulse of 2.5.
double drawImpulse(RealPair power) {
    return toInt(drawBetween(power)) / 100.0;
}

} // namespace

struct Debris::Piece : Particle {
    using Particle::Particle;

    physics::Body* body = nullptr;
    int bouncesLeft = 0;
};

Debris::Debris(physics::Space& space, const Rules& rules) : _space(space), _rules(rules) {
    setTouchable(false);
    space.onCollisionBegin(rules.kind, rules.floorKind, [this](const physics::Collision& collision) {
        // A body has no graphic until addParticle() has attached its piece.
        if (DisplayObject* piece = collision.first.graphic())
            _onFloor(static_cast<Piece&>(*piece));
    });
}

physics::Body* Debris::addParticle(Point at, std::string_view type, int size, RealPair xPower, RealPair yPower) {
    // Callers must be ready for null, which means that no piece was made.
    if (size <= 0)
        return nullptr;
    const ParticleRow& row = Global::particle(type);
    // A density of 2 draws a whole number between 180 and 220, giving 1.8 to 2.2.
    const double density = Global::randomNumber(toInt(row.density * LIGHTEST), toInt(row.density * HEAVIEST)) / 100.0;
    physics::Body* body =
        _space.addBody({.position = {at.x + size, std::trunc(at.y)}, .kind = _rules.kind, .floorY = _rules.floorY},
                       {.outline = physics::Outline::box(size, size),
                        .material = {.density = density, .elasticity = row.elasticity},
                        .filter = _rules.filter});
    const double xImpulse = drawImpulse(xPower);
    const double yImpulse = drawImpulse(yPower);
    body->applyImpulse({xImpulse, yImpulse});

    auto* piece = add<Piece>(type, size);
    piece->body = body;
    // With 2 bounces left, the third touch of the floor brings the count to -1 and ends the piece.
    // With bounces ruled out, the first touch does.
    piece->bouncesLeft = _rules.bounces ? row.maxBounce : 0;
    body->setGraphic(piece);
    return body;
}

void Debris::update() {
    removeChildrenIf([this](DisplayObject& child) {
        Piece& piece = static_cast<Piece&>(child);
        // A piece has to be its texture's width plus the margin beyond either side before it goes.
        const double reach = piece.texture().width + _rules.margin;
        const bool goes = piece.bouncesLeft < 0 || piece.body->isSleeping() || piece.x() <= -reach ||
                          piece.x() >= Global::stageW() + reach;
        // The body is removed in the same step as its piece, so neither is left pointing at the
        // other.
        if (goes)
            _space.removeBody(piece.body);
        return goes;
    });
}

void Debris::forEachBody(const std::function<void(physics::Body&)>& visit) const {
    for (int i = 0; i < numChildren(); ++i)
        visit(*_piece(i).body);
}

Debris::Piece& Debris::_piece(int index) const {
    return static_cast<Piece&>(*children()[index]);
}

void Debris::_onFloor(Piece& piece) {
    // The next update clears it away with all the others, which is far cheaper than one at a time.
    if (--piece.bouncesLeft < 0)
        piece.setVisible(false);
}
