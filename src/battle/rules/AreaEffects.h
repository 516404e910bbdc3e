#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Tracked.h"

class Enemy;
class Event;
class Rock;
struct Battlefield;
struct BlastRow;

// What reaches goblins that nothing has touched: clouds that stun or slow, explosions, and fire that spreads. None of
// it scores or pays.
class AreaEffects : public Tracked {
public:
    explicit AreaEffects(Battlefield& field);

    // Each reaches the living goblins within the rock's effect radius.
    void stunAround(const Rock& rock);
    void slowAround(const Rock& rock);
    // Whichever of the two the rock has.
    void releaseCloud(const Rock& rock);
    // All who stand on the floor or hang on the wall.
    void stunEveryone(int seconds);

    void explosion(Point centre, const BlastRow& blast);
    void burnNearbyEnemies(const Enemy& burning);

private:
    void _onBombExplode(Event& event);

    Battlefield& _field;
};
