#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Tracked.h"

class Enemy;
class Event;
class Outcome;
struct Battlefield;

// The battle's answers to what goblins do of their own accord: taking flags, choosing targets and shooting, raising the
// dead, and the bosses' feats. A goblin that asks a question has its answer before its event returns.
class EnemyDeeds : public Tracked {
public:
    EnemyDeeds(Battlefield& field, const Outcome& outcome);

private:
    void _succeeded(Event& event);
    void _takeFlag();
    void _leave(Event& event);
    void _landed(Event& event);

    void _requestTarget(Event& event);
    Point _chooseTarget(bool onlyFlags) const;
    void _fireArrow(Event& event);

    void _checkIfCanCastZombie(Event& event);
    void _triggerZombieSpell(Event& event);
    void _raise(int enemyID);

    void _fireElectricBalls(Event& event);
    void _groundShake(Event& event);
    void _smashDome(Event& event);

    Battlefield& _field;
    const Outcome& _outcome;
};
