#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

class Scheduler;
class TravellingEnemy;

namespace Journey {
struct Route;
}

// The layer of the goblins who are after the coach, and of the boars that have lost their riders. An attacker's
// arrival bubbles up through it.
class Ambush : public Sprite {
public:
    // The riderless boars gallop on `tweens`.
    Ambush(const Journey::Route& route, physics::Space& space, Scheduler& tweens);

    // Once a frame, before the physics step.
    void update();
    // Once a frame, for as long as the journey lasts.
    void countDownToNextAttacker();
    void retreat();
    void remove(TravellingEnemy& enemy);

private:
    struct Attacker {
        Handle<TravellingEnemy> enemy;
        physics::Body* body;
    };

    std::string_view _drawType() const;
    void _addEnemy(std::string_view type);
    void _addEmptyRider(Point rider);

    const Journey::Route& _route;
    physics::Space& _space;
    Scheduler& _tweens;
    int _enemyTimer;
    double _emptyRiderSpeed;
    std::vector<Attacker> _attackers;
    std::vector<Handle<DisplayObject>> _emptyRiderList;
};
