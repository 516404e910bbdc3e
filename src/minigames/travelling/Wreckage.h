#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

class Clip;
class Debris;
class Scheduler;

// The layer of whatever flies off when something breaks on the journey. All of it is left behind by the coach, so it
// flies to the left, and it goes as it meets the road.
class Wreckage : public Sprite {
public:
    // The lamps' flashes play on `tweens`.
    Wreckage(physics::Space& space, Scheduler& tweens);

    void update();

    void shatterRock(Point at);
    void splinterArrow(Point at);
    // `goblin` is the top left corner of his box.
    void spillBlood(Point goblin);
    void burstLamp(Point at);
    void breakCoach();

private:
    Scheduler& _tweens;
    Debris* _debris;
    std::vector<Handle<Clip>> _lampFlashList;
};
