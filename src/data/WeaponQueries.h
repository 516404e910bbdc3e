/*
 * Answers one question at a time about a rock or a special weapon, by looking up its row through
 * weapon or special and returning a field of it. Nothing is stored here, so the answers depend on
 * loadWeapons having filled the tables. The strings and the size list come back as references into
 * those rows and shouldn't be held across another load. Where a value is optional, one query tells
 * whether it was given and another returns it, with zeros standing in for a missing one.
 */
#pragma once

#include "data/BattleWords.h"
#include "data/Weapons.h"

// Single facts about a rock or a special weapon, by its id.
namespace Global {

inline const std::string& getRockName(std::string_view id) {
    return weapon(id).name;
}
inline const std::string& getRockShortName(std::string_view id) {
    return weapon(id).shortName;
}
inline const std::string& getRockInfo(std::string_view id) {
    return weapon(id).info;
}
inline int getRockCost(std::string_view id) {
    return weapon(id).cost;
}
// The level is the number written in the document; getRockRecharge gives the seconds that were
// looked up for that level during loading.
inline int getRockRechargeLevel(std::string_view id) {
    return weapon(id).rechargeLevel;
}
inline int getRockRecharge(std::string_view id) {
    return weapon(id).recharge;
}

inline int getRockRadius(std::string_view id) {
    return weapon(id).radius;
}
// The presence of a box size decides this; the radius plays no part.
inline bool isRockBox(std::string_view id) {
    return weapon(id).boxSize.has_value();
}
// Gives 0 by 0 for a rock without a box, so ask isRockBox first.
inline RealPair getRockBoxSize(std::string_view id) {
    return weapon(id).boxSize.value_or(RealPair{});
}
inline double getRockDensity(std::string_view id) {
    return weapon(id).density;
}
inline double getRockElasticity(std::string_view id) {
    return weapon(id).elasticity;
}
inline int getRockRollingFriction(std::string_view id) {
    return weapon(id).rollingFriction;
}
inline int getRockMaxFloorBounces(std::string_view id) {
    return weapon(id).bounces;
}
inline bool canSpin(std::string_view id) {
    return weapon(id).canSpin;
}
// Despite its name, true when the rock may rotate.
inline bool disableRotation(std::string_view id) {
    // The document's "disablerotation" flag was already turned round when the rock was read, so a
    // caller who wants the flag as written must negate this.
    return weapon(id).mayRotate;
}
// True as soon as the attribute is there, even if its text is no valid range; getRockLifeSpan then
// gives 0 and 0.
inline bool doesRockHaveLifeSpan(std::string_view id) {
    return weapon(id).lifeSpan.has_value();
}
inline RealPair getRockLifeSpan(std::string_view id) {
    return weapon(id).lifeSpan.value_or(RealPair{});
}
inline const std::string& getRockMaterial(std::string_view id) {
    return weapon(id).material;
}

inline int getRockStrength(std::string_view id) {
    return weapon(id).strength;
}
inline bool isRockFiery(std::string_view id) {
    return weapon(id).fiery;
}
inline bool explodeOnImpact(std::string_view id) {
    return weapon(id).explodeOnImpact;
}
inline bool explodeOnTouch(std::string_view id) {
    return weapon(id).explodeOnTouch;
}
inline bool isBomb(std::string_view id) {
    return weapon(id).bomb;
}
inline bool isMagic(std::string_view id) {
    return weapon(id).magic;
}
// The flag and the time come from separate attributes, "stun" and "stuntime", so neither implies
// the other. The same goes for canSlow and getSlowTime.
inline bool canStun(std::string_view id) {
    return weapon(id).stuns;
}
inline int getStunTime(std::string_view id) {
    return weapon(id).stunTime;
}
inline bool canSlow(std::string_view id) {
    return weapon(id).slows;
}
inline int getSlowTime(std::string_view id) {
    return weapon(id).slowTime;
}
inline double getSlowAmount(std::string_view id) {
    return weapon(id).slowAmount;
}
inline int getEffectRadius(std::string_view id) {
    return weapon(id).effectRadius;
}

inline int getParticleCount(std::string_view id) {
    return weapon(id).debris.number;
}
inline const std::string& getParticleType(std::string_view id) {
    return weapon(id).debris.type;
}
inline IntPair getParticleXPower(std::string_view id) {
    return weapon(id).debris.xPower;
}
inline IntPair getParticleYPower(std::string_view id) {
    return weapon(id).debris.yPower;
}
// Has at least one entry for a loaded rock, since loading puts a 0 into an empty list. A draw from
// it therefore has something to pick, though a piece of size 0 is not thrown.
inline const std::vector<int>& getParticleSizes(std::string_view id) {
    return weapon(id).debris.sizes;
}

inline int getBlastRadius(std::string_view id) {
    return weapon(id).blast.radius;
}
inline double getBlastPower(std::string_view id) {
    return weapon(id).blast.power;
}
// A blast row also has a stun time of its own, which is not what getStunTime returns: that one
// reads the rock's.
inline int getBlastHitStrength(std::string_view id) {
    return weapon(id).blast.hitStrength;
}

// The named type alone marks a rock that splits. A number without a type doesn't count.
inline bool spawnsNewRocks(std::string_view id) {
    return !weapon(id).split.spawnType.empty();
}
inline const std::string& getSpawnedRockType(std::string_view id) {
    return weapon(id).split.spawnType;
}
inline int getNoOfSpawnedRocks(std::string_view id) {
    return weapon(id).split.number;
}
inline bool isSpawnedRockControlled(std::string_view id) {
    return weapon(id).split.controlled;
}
// Tells a force written as "0,0" from one that was left out, which getSpawnedRockXForce returns
// alike as two zeros.
inline bool doesSpawnedRockXForceExist(std::string_view id) {
    return weapon(id).split.xPower.has_value();
}
inline bool doesSpawnedRockYForceExist(std::string_view id) {
    return weapon(id).split.yPower.has_value();
}
inline RealPair getSpawnedRockXForce(std::string_view id) {
    return weapon(id).split.xPower.value_or(RealPair{});
}
inline RealPair getSpawnedRockYForce(std::string_view id) {
    return weapon(id).split.yPower.value_or(RealPair{});
}
inline int getSpawnedArrowStrength(std::string_view id) {
    return weapon(id).split.arrowStrength;
}

// Separate from spawnsNewRocks: this reads the "repeatspawn" element and that one "onexplode", so
// a rock may have both, either or neither.
inline bool isRepeatSpawn(std::string_view id) {
    return !weapon(id).repeatSpawn.spawnType.empty();
}
inline const std::string& getRepeatSpawnType(std::string_view id) {
    return weapon(id).repeatSpawn.spawnType;
}
inline double getRepeatSpawnTimer(std::string_view id) {
    return weapon(id).repeatSpawn.timer;
}
inline int getRepeatSpawnStrength(std::string_view id) {
    return weapon(id).repeatSpawn.strength;
}
// Unlike the forces of a split, these are plain pairs, so there is no query for whether they were
// given.
inline RealPair getRepeatSpawnRockXForce(std::string_view id) {
    return weapon(id).repeatSpawn.xPower;
}
inline RealPair getRepeatSpawnRockYForce(std::string_view id) {
    return weapon(id).repeatSpawn.yPower;
}

// From here on, ids are looked up among the specials, a different table from the rocks.
inline const std::string& getSpecialName(std::string_view id) {
    return special(id).name;
}
inline int getSpecialCost(std::string_view id) {
    return special(id).cost;
}
// A special counts as a rock fall once it names a rock type, whatever its number, height or timer.
inline bool isRockFall(std::string_view id) {
    return !special(id).rockFall.rockType.empty();
}
inline const std::string& getRockFallType(std::string_view id) {
    return special(id).rockFall.rockType;
}
inline int getRockFallNumber(std::string_view id) {
    return special(id).rockFall.number;
}
inline int getRockFallHeight(std::string_view id) {
    return special(id).rockFall.height;
}
inline double getRockFallTimer(std::string_view id) {
    return special(id).rockFall.timer;
}
inline bool isRockFallInstant(std::string_view id) {
    return special(id).rockFall.instant;
}

// Takes no id because it always reads the BALLLIGHTNING row. Other specials have a count and a
// strength too, but these two queries don't reach them.
inline int getBallLightningCount() {
    return special(BALLLIGHTNING).count;
}
inline int getBallLightningStrength() {
    return special(BALLLIGHTNING).strength;
}

} // namespace Global
