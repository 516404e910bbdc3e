#pragma once

#include "battle/field/ActorList.h"

class Archer;
class BattleLog;
class Blessings;
class Crossbow;
class Defender;
class Missiles;
class Scene;
struct BattleSetup;

// The crossbows and archers in the towers: where they stand, and the arrows that they loose when the player fires them.
class Defenders : public Tracked {
public:
    Defenders(Scene& scene, physics::Space& space, Missiles& missiles, const BattleLog& log, const BattleSetup& setup);

    void update(const Blessings& blessings);
    void enableControls();
    void disableControls();

    // An arrow has struck one. Once destroyed it is never struck again, not even after a fairy has revived it.
    static void strike(Actor<Defender> defender, int strength);
    void reviveAllCrossbows();
    void reviveAllArchers();

    // Whom the goblins shoot at: the first archer left, or else the first crossbow.
    const Defender* firstStanding() const;
    const ActorList<Crossbow>& crossbows() const { return _crossbows; }
    const ActorList<Archer>& archers() const { return _archers; }

private:
    void _forEach(void (Defender::*command)());
    void _fireCrossbow(Event& event);
    void _fireArcher(Event& event);

    Missiles& _missiles;
    const BattleLog& _log;
    ActorList<Crossbow> _crossbows;
    ActorList<Archer> _archers;
};
