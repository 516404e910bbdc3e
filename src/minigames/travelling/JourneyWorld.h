#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

#include <array>

class Ambush;
class CoachDefences;
class CoachMissiles;
class Horse;
class Scheduler;
class StageCoach;
class TravellingBackground;
class Wreckage;

namespace Journey {
struct Route;
}

// The coach, the land around it and everything that goes for it or is thrown from it, with the rules of what happens
// when they meet. The coach's EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED bubbles up through it.
class JourneyWorld : public Sprite {
public:
    // `tweens` runs on through a pause.
    JourneyWorld(const Journey::Route& route, Scheduler& tweens);

    void update();
    void boostSpeed();
    void enableControls();
    void disableControls();

    // The goblins give up and the weapons are put away. What is in the air flies on.
    void endChase();
    int lampsBlown() const;

private:
    void _init() override;
    bool _chaseIsOver() const { return _defences == nullptr; }
    void _addBodies();
    void _listenForHits();
    void _hit(physics::Body& missile, physics::Body& attacker, std::string_view sound);
    void _enemySuccessful(Event& event);
    void _coachDestroyed();

    const Journey::Route& _route;
    Scheduler& _tweens;
    physics::Space _space;
    physics::Body* _stagecoach = nullptr;

    TravellingBackground* _travellingBackground = nullptr;
    std::array<Horse*, 2> _horses{};
    Handle<StageCoach> _stagecoachGFX;
    Handle<CoachDefences> _defences;
    Ambush* _ambush = nullptr;
    CoachMissiles* _missiles = nullptr;
    Wreckage* _wreckage = nullptr;
};
