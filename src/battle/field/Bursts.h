#pragma once

#include "data/Values.h"
#include "engine/core/Geometry.h"

#include <string_view>

class Debris;
class Enemy;
class Rock;
class Sprite;
namespace physics {
class Space;
}

// Every shower of debris in a battle: what it is made of, how much of it there is and how it flies.
class Bursts {
public:
    Bursts(Sprite& layer, physics::Space& space);

    Debris& debris() const { return _debris; }

    void rock(const Rock& rock);
    // From its lower half.
    void rockOnFloor(const Rock& rock);
    void flag(const Rect& bounds);

    void blood(const Enemy& enemy);
    void hardBlood(const Enemy& enemy);
    // Hangs where it is, for an explosion to scatter.
    void stillBlood(const Enemy& enemy);
    void embers(const Enemy& enemy);
    // A dynamite goblin goes off.
    void enemyBlast(const Enemy& enemy);
    // Shreds of a balloon, propeller or parachute.
    void device(Point at, int count, std::string_view type);

    // An arrow snaps; on a defender or a fairy its splinters fly higher.
    void splinters(Point at);
    void highSplinters(Point at);
    // A rock knocks the dust upward; an arrow scatters it all round.
    void fairyDustFromRock(Point at);
    void fairyDustFromArrow(Point at);

    void sparks(Point at);
    void sparkTrail(Point at);
    void glass(Point at);
    void lightGlass(Point at);

private:
    struct Recipe;

    void _throw(Point at, const Recipe& recipe);
    void _throw(Point at, const DebrisRow& row);
    void _addParticle(Point at, std::string_view type, int size, RealPair xPower, RealPair yPower);

    Debris& _debris;
};
