#pragma once

#include "battle/elements/Rock.h"
#include "battle/field/ActorList.h"

class Bursts;
class Horde;
class Missiles;
class Scene;

using RockActor = Actor<Rock>;

// Every rock in play: how it sets off, spins, splits, spits out more, and is cleared away when it has done.
class Rocks : public Tracked {
public:
    Rocks(Scene& scene, physics::Space& space, Bursts& bursts, Missiles& missiles);

    // Lets one go, from the player's finger or from the sky.
    RockActor drop(std::string_view type, Point at);
    void remove(RockActor rock);
    // Bombs light their fuses when one of the horde comes near.
    void update(const Horde& horde);

    // The finger's last sideways step over the wall, in pixels. Every new rock remembers it.
    void setFlickSpeed(int speed) { _flickSpeed = speed; }
    // Kicks it sideways, the way it was flicked or else at random. Only the random kick is ever halved.
    static void addSpin(RockActor rock, bool half = false);
    // Releases the rocks or arrows that it holds. The rock itself stays.
    void split(const Rock& rock);

    const ActorList<Rock>& list() const { return _list; }

private:
    RockActor _add(std::string_view type, Point at, Point impulse);
    void _scatter(std::string_view type, Point at, std::optional<RealPair> xPower, std::optional<RealPair> yPower);
    void _shootBothWays(Point rightward, Point leftward, int strength);
    void _onRepeatSpawnRock(Event& event);
    void _onRepeatSpawnArrows(Event& event);

    Scene& _scene;
    physics::Space& _space;
    Bursts& _bursts;
    Missiles& _missiles;
    ActorList<Rock> _list;
    int _rockID = 0;
    int _flickSpeed = 0;
};
