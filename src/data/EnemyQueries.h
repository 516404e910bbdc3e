/*
 * Answers single questions about a goblin type by looking up its row with enemy() and returning
 * one field. Nothing is cached, so each call searches the catalogue again; a caller that needs
 * many fields can hold the row instead. An unknown type is answered from the blank row: health 0,
 * no proofs, no boss, yet the default frame count and body height.
 */
#pragma once

#include "data/Enemies.h"
#include "engine/core/Numbers.h"

// Single facts about a kind of goblin.
namespace Global {

// The reference points into the loaded row, so it holds until the enemy document is loaded again.
inline const std::string& getEnemyDefaultAnim(std::string_view type) {
    return enemy(type).defaultAnim;
}
// A count of 0 or less in the document has already become DEFAULT_ANIM_FRAMES.
inline int getEnemyDefaultFrames(std::string_view type) {
    return enemy(type).defaultFrames;
}
inline bool enemyFlipGFX(std::string_view type) {
    return enemy(type).flipGFX;
}
inline int getEnemyHealth(std::string_view type) {
    return enemy(type).health;
}
inline double getEnemySpeed(std::string_view type) {
    return enemy(type).speed;
}
// Equals getEnemySpeed when the document gives a climbing speed of 0.
inline double getEnemyClimbSpeed(std::string_view type) {
    return enemy(type).climbSpeed;
}
inline int getEnemyPhysBodyHeight(std::string_view type) {
    return enemy(type).physBodyHeight;
}
inline int getEnemyFloatationDeviceLife(std::string_view type) {
    return enemy(type).floatationDeviceLife;
}

inline int getEnemyCoins(std::string_view type) {
    return enemy(type).coins;
}
inline int getEnemyGems(std::string_view type) {
    return enemy(type).gems;
}
inline bool gemsDisabled(std::string_view type) {
    return enemy(type).gemsDisabled;
}
inline int getEnemyHitScore(std::string_view type) {
    return enemy(type).hitScore;
}
inline int getEnemyKillScore(std::string_view type) {
    return enemy(type).killScore;
}

inline double getTelegraphTime(std::string_view type) {
    return enemy(type).telegraphTime;
}
inline int getArrowStrength(std::string_view type) {
    return enemy(type).arrowStrength;
}
inline bool onlyShootsFlags(std::string_view type) {
    return enemy(type).onlyShootsFlags;
}
inline int getEnemyBowX(std::string_view type) {
    return enemy(type).bow.x;
}
inline int getEnemyBowXFlipped(std::string_view type) {
    return enemy(type).bow.xFlipped;
}
inline int getEnemyBowY(std::string_view type) {
    return enemy(type).bow.y;
}
inline int getEnemyBowPivotX(std::string_view type) {
    return enemy(type).bow.pivotX;
}
inline int getEnemyBowPivotY(std::string_view type) {
    return enemy(type).bow.pivotY;
}

inline bool isEnemyFireProof(std::string_view type) {
    return enemy(type).fireProof;
}
inline bool isEnemySlowProof(std::string_view type) {
    return enemy(type).slowProof;
}
inline bool isEnemyStunProof(std::string_view type) {
    return enemy(type).stunProof;
}
inline bool isEnemyDwarf(std::string_view type) {
    return enemy(type).isDwarf;
}

// Comes from the row's boss flag, not from the "boss-" at the start of a type.
inline bool isEnemyBoss(std::string_view type) {
    return enemy(type).isBoss;
}
// This and the stun, head and body queries give 0 for an ordinary goblin, because its boss part is
// not read. Ask isEnemyBoss first where a 0 would be taken for a real size.
inline int getPhase1Strength(std::string_view type) {
    return enemy(type).boss.phase1Strength;
}
inline int enemyStunnedTime(std::string_view type) {
    return enemy(type).boss.stunTime;
}
// The head is treated as a circle and the body as a box, so there is no query for a head's width
// or a body's radius.
inline int headRadius(std::string_view type) {
    return enemy(type).boss.head.radius;
}
inline int headPosX(std::string_view type) {
    return enemy(type).boss.head.posX;
}
inline int headPosY(std::string_view type) {
    return enemy(type).boss.head.posY;
}
inline int bodyPosX(std::string_view type) {
    return enemy(type).boss.body.posX;
}
inline int bodyPosY(std::string_view type) {
    return enemy(type).boss.body.posY;
}
inline int bodyWidth(std::string_view type) {
    return enemy(type).boss.body.width;
}
inline int bodyHeight(std::string_view type) {
    return enemy(type).boss.body.height;
}
inline bool hasExtraPolys(std::string_view type) {
    return !enemy(type).extraShapes.empty();
}
// Extra shapes do not depend on the boss flag, so an ordinary goblin's row can have them too.
inline const std::vector<EnemyShapeRow>& getExtraPolyXMLList(std::string_view type) {
    return enemy(type).extraShapes;
}

inline int getEnemyBlastRadius(std::string_view type) {
    return enemy(type).blast.radius;
}
// The fraction was already cut when the row was read, so 2.9 in the document gives 2 here.
inline int getEnemyBlastPower(std::string_view type) {
    return toInt(enemy(type).blast.power);
}
inline int getEnemyBlastHitStrength(std::string_view type) {
    return enemy(type).blast.hitStrength;
}
inline int getEnemyBlastStunTime(std::string_view type) {
    return enemy(type).blast.stunTime;
}
inline int getEnemyBlastParticleCount(std::string_view type) {
    return enemy(type).debris.number;
}
inline const std::string& getEnemyBlastParticleType(std::string_view type) {
    return enemy(type).debris.type;
}
inline IntPair getEnemyBlastParticleXPower(std::string_view type) {
    return enemy(type).debris.xPower;
}
inline IntPair getEnemyBlastParticleYPower(std::string_view type) {
    return enemy(type).debris.yPower;
}
// May be empty, so check before drawing from it; drawSize does so and gives 0.
inline const std::vector<int>& getEnemyBlastParticleSizes(std::string_view type) {
    return enemy(type).debris.sizes;
}

} // namespace Global
