#pragma once

#include "engine/core/Geometry.h"
#include "engine/physics/Shape.h"

#include <string_view>

// What all parts of the stagecoach journey agree on: the three routes, where the coach stands, and what can hit what.
// The coach never moves; the land runs past it.
namespace Journey {

inline constexpr int FLOOR_Y = 284;
// How far the road reaches beyond each side of the stage.
inline constexpr int FLOOR_OVERHANG = 200;
inline constexpr int COACH_WIDTH = 100;
inline constexpr int COACH_HEIGHT = 70;
// A goblin on foot.
inline constexpr int ENEMY_WIDTH = 15;
inline constexpr int ENEMY_HEIGHT = 26;

// The coach's box, in the middle of the stage.
Rect coachBox();
// The place on the stage that lies so far from that box's top left corner.
Point onCoach(Point offset = {});

struct Route {
    int lamps;
    int distance; // In frames, for a player who never hurries the horses.
    // The frames between two attackers.
    int shortestGap;
    int longestGap;
    // Each brings an attacker and the weapon against it.
    bool riders;
    bool gliders;
};

const Route& route(int difficulty);
std::string_view instructions(int difficulty);

enum BodyKind { FLOOR = 1, ROCK, ARROW, ATTACKER, PARTICLE };

// Arrows fly through the coach and through rocks, attackers walk into the coach, and debris meets only the road.
inline constexpr physics::Filter FLOOR_FILTER{.group = 1};
inline constexpr physics::Filter COACH_FILTER{.group = 2};
inline constexpr physics::Filter ROCK_FILTER{.group = 4};
inline constexpr physics::Filter ATTACKER_FILTER{.group = 16, .mask = physics::Filter::ALL ^ COACH_FILTER.group};
inline constexpr physics::Filter ARROW_FILTER{.group = 8, .mask = FLOOR_FILTER.group | ATTACKER_FILTER.group};
inline constexpr physics::Filter PARTICLE_FILTER{.group = 16, .mask = FLOOR_FILTER.group};

} // namespace Journey
