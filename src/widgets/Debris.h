#pragma once

#include "data/Values.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

// The layer of flying splinters, sparks and blood. Each piece is a body that meets nothing but the floor; it goes when
// it has run out of bounces, has come to rest or has left the stage. Kept together, they all draw in one batch.
class Debris : public Sprite {
public:
    struct Rules {
        // The body kinds of the pieces and of the floor.
        int kind = 0;
        int floorKind = 0;
        physics::Filter filter;
        // Without bounces every piece goes as it lands, whatever it is made of.
        bool bounces = true;
        // How far beyond the stage's sides a piece is kept, in case it is on its way in.
        double margin = 0;
        // Where the floor is level, saying so makes the pieces much cheaper.
        std::optional<double> floorY;
    };

    Debris(physics::Space& space, const Rules& rules);

    // Throws one piece of a Global::PARTICLE type, and answers its body. The powers bound its impulse, in hundredths.
    // A piece of no size is nothing to see or to hold, so none is thrown and the answer is null.
    physics::Body* addParticle(Point at, std::string_view type, int size, RealPair xPower, RealPair yPower);
    // Once a frame.
    void update();

    // Calls `visit` with the body of every piece.
    void forEachBody(const std::function<void(physics::Body&)>& visit) const;

private:
    struct Piece;

    Piece& _piece(int index) const;
    void _onFloor(Piece& piece);

    physics::Space& _space;
    Rules _rules;
};
