#pragma once

#include "support/player/Aim.h"
#include "support/player/Skill.h"

// The test player's next touch.
struct Move {
    enum class Kind { Wait, Tap, Swipe, Draw, Sweep };

    Kind kind = Kind::Wait;
    Point at;
    // The part of `at` that is a guess at where the target is going.
    Point lead;
    // Whom it is meant for, what it should do to him, and in how many frames.
    const void* target = nullptr;
    int damage = 0;
    int flight = 0;
};

// The test player's judgement. It takes the goblins in the order in which they will do harm, uses what is free on them
// whenever it can, and spends coins and archers on those that the free rocks will not get to in time.
class Tactics {
public:
    explicit Tactics(const Skill& skill) : _skill(skill) {}

    Move choose(const Glimpse& seen, int now) const;
    // Keeps it from shooting twice at one goblin before it has seen what the first shot did.
    void remember(const Move& move, int now);

private:
    struct Shot {
        const void* target;
        int damage;
        int settledAt;
    };
    struct Threat {
        // As it will be once the shots on their way have landed.
        Figure figure;
        double framesToHarm;
    };

    std::vector<Threat> _threats(const Glimpse& seen, int now) const;
    std::optional<Move> _popBall(const Glimpse& seen) const;
    std::optional<Move> _shootCrossbow(const Glimpse& seen, const Figure& target) const;
    std::optional<Move> _dropRock(const Glimpse& seen, const Threat& threat, bool mayPay) const;
    std::optional<Move> _drawArcher(const Glimpse& seen, const Threat& threat) const;

    Skill _skill;
    std::vector<Shot> _shots;
};

// The pickup nearest to a point, of those that have come down far enough to be swept up.
std::optional<Point> nearestPickup(const Glimpse& seen, Point from);
