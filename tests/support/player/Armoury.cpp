/*
 * Rates a weapon from its row, against one figure or in general. Damage is the base, effect adds
 * guesses for stunning, slowing and engines, and worth sets the effect on a sturdy walker against
 * the price.
 */
#include "support/player/Armoury.h"

#include "data/Enemies.h"
#include "data/Weapons.h"
#include "support/player/Sight.h"

namespace Armoury {
namespace {

// In points of damage.
constexpr double STUN_EFFECT = 0.9;
constexpr double SLOW_EFFECT = 0.6;
constexpr double ENGINE_EFFECT = 2;
constexpr double SPLIT_EFFECT = 0.5;
// The trouble of a drop, in coins.
constexpr int HANDLING = 25;

double hindrance(const WeaponRow& weapon, const Figure& target) {
    if (!target.kind || target.flying || target.stunned)
        return 0;
    if (weapon.stuns && !target.kind->stunProof)
        return STUN_EFFECT;
    return weapon.slows && !target.slowed && !target.kind->slowProof ? SLOW_EFFECT : 0;
}

} // namespace

bool isEngine(const WeaponRow& weapon) {
    return !weapon.repeatSpawn.spawnType.empty();
}

int damage(const WeaponRow& weapon, const Figure& target) {
    if (target.underDome)
        return weapon.split.arrowStrength;
    if (weapon.fiery && target.kind && !target.kind->fireProof && !target.flying)
        return target.toughness;
    return weapon.strength + weapon.blast.hitStrength;
}

// Capped at the target's toughness, so overkill earns nothing: a hit of 3 on a toughness of 1
// counts as 1.
double effect(const WeaponRow& weapon, const Figure& target) {
    const double hoped = isEngine(weapon) && !target.climbing && !target.flying ? ENGINE_EFFECT : 0;
    return std::min<double>(damage(weapon, target) + hindrance(weapon, target) + hoped, target.toughness);
}

// The handling charge keeps free rocks from dividing by zero and from beating all others: an
// effect of 1 for nothing and one of 2 for 25 coins both come to 0.04.
double worth(const WeaponRow& weapon) {
    Figure sturdy;
    sturdy.kind = &Global::enemy("tough");
    sturdy.toughness = sturdy.kind->health;
    const double pieces = weapon.split.spawnType.empty() ? 0 : SPLIT_EFFECT * std::max(weapon.split.arrowStrength, 1);
    return (effect(weapon, sturdy) + pieces) / (weapon.cost + HANDLING);
}

} // namespace Armoury
