/*
 * Defines two separate numberings for bodies: kinds, which say what a body is, and filter groups,
 * which are bits that can be combined into masks. Each filter pairs a shape's own group with the
 * mask of groups it meets.
 */
#pragma once

#include "engine/physics/Shape.h"

// What the bodies of a battle are, for the collision rules.
namespace BodyKind {

// Consecutive numbers, not bits, so kinds must be compared and never combined with |. They do not
// match the groups one to one: COIN and GEM have no group of their own, and PICKUP is no kind.
enum : int {
    FLOOR = 1,
    ENEMY,
    ROCK,
    PARTICLE,
    FLAG,
    COIN,
    GEM,
    ENEMY_ARROW,
    FRIENDLY_ARROW,
    FLOATATION_DEVICE,
    CROSSBOW,
    ARCHER,
    FAIRY,
    ELECTRIC_BALL,
};

} // namespace BodyKind

// Who can touch whom: each shape's own group, and the groups that it meets.
namespace Filters {

namespace Group {
// One bit each in 16, of which thirteen are taken, so there is room for three more groups.
enum : std::uint16_t {
    FLOOR = 1 << 0,
    ENEMY = 1 << 1,
    ROCK = 1 << 2,
    PARTICLE = 1 << 3,
    PICKUP = 1 << 4,
    FLAG = 1 << 5,
    ENEMY_ARROW = 1 << 6,
    FRIENDLY_ARROW = 1 << 7,
    ARCHER = 1 << 8,
    DEVICE = 1 << 9,
    CROSSBOW = 1 << 10,
    FAIRY = 1 << 11,
    ELECTRIC_BALL = 1 << 12,
    ALL = physics::Filter::ALL,
};
} // namespace Group

using physics::Filter;

// The ^ clears one bit from ALL, leaving every group but its own.
inline constexpr Filter FLOOR{Group::FLOOR, Group::ALL ^ Group::FLOOR};
inline constexpr Filter ENEMY{Group::ENEMY, Group::ALL ^ Group::ENEMY};
inline constexpr Filter ROCK{Group::ROCK, Group::ALL};
inline constexpr Filter PARTICLE{Group::PARTICLE, Group::FLOOR};
inline constexpr Filter PICKUP{Group::PICKUP, Group::FLOOR};
// The narrow masks below name each other in pairs, as FLAG and ELECTRIC_BALL do. Change both lines
// together to keep them in step.
inline constexpr Filter FLAG{Group::FLAG, Group::FLOOR | Group::ENEMY_ARROW | Group::ELECTRIC_BALL};
inline constexpr Filter ENEMY_ARROW{Group::ENEMY_ARROW,
                                    Group::FLOOR | Group::ROCK | Group::FLAG | Group::ARCHER | Group::CROSSBOW};
inline constexpr Filter FRIENDLY_ARROW{Group::FRIENDLY_ARROW,
                                       Group::FLOOR | Group::ENEMY | Group::ROCK | Group::DEVICE | Group::FAIRY};
inline constexpr Filter ARCHER{Group::ARCHER, Group::ENEMY_ARROW};
inline constexpr Filter CROSSBOW{Group::CROSSBOW, Group::ENEMY_ARROW};
inline constexpr Filter DEVICE{Group::DEVICE, Group::FLOOR | Group::ROCK | Group::FRIENDLY_ARROW};
inline constexpr Filter FAIRY{Group::FAIRY, Group::FLOOR | Group::ROCK | Group::FRIENDLY_ARROW};
inline constexpr Filter ELECTRIC_BALL{Group::ELECTRIC_BALL, Group::FLAG};

} // namespace Filters
