#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <vector>

class Game;
struct EnemyRow;
struct WeaponRow;

// Something on the move. Speeds are in pixels a frame, judged from where it was a moment before.
struct Mover {
    // Tells it from the others between one glimpse and the next.
    const void* identity = nullptr;
    Point centre;
    Point velocity;
    // How fast its sideways speed is changing, when that is a smooth curve.
    double swerve = 0;
};

// A goblin, a corpse or a fairy.
struct Figure : Mover {
    // None for a fairy.
    const EnemyRow* kind = nullptr;
    // Half its width and half its height.
    Point reach;
    // The damage that will still fell it or bring it down. A player knows each kind, and counts the hits.
    int toughness = 1;
    bool dead = false;
    bool climbing = false;
    bool flying = false;
    bool stunned = false;
    bool slowed = false;
    bool underDome = false;

    double top() const { return centre.y - reach.y; }
};

// A weapon slot.
struct SlotView {
    Point button;
    const WeaponRow* weapon = nullptr;
    bool ready = false;
    bool chosen = false;
    double chargeShare = 0;
};

// A crossbow or an archer that is ready to shoot.
struct PostView {
    Point centre;
    bool rightSide = false;
};

// What the screen showed in one frame.
struct Glimpse {
    std::vector<Figure> figures;
    std::vector<Mover> electricBalls;
    std::vector<Point> pickups;
    // None in a battle without rocks.
    std::vector<SlotView> slots;
    std::vector<PostView> crossbows;
    std::vector<PostView> archers;
    Rect dropArea;
    int purse = 0;

    const Figure* find(const void* identity) const;
};

// The test player's eyes, and the only part of it that reads the battle. They take in nothing that is off the screen or
// still to come, and pass it on only after the player's reaction time.
class Sight {
public:
    explicit Sight(int reaction) : _glimpses(reaction + 1) {}

    // Once a frame.
    void look(const Game& game);
    // The newest glimpse that the player has had time to take in.
    const Glimpse& seen() const { return _glimpses.front(); }

private:
    // Oldest first.
    std::deque<Glimpse> _glimpses;
};
