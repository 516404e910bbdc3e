/*
 * Reads the enemy document into one catalogue and answers look-ups from it by the goblin's type.
 * loadEnemies runs readEnemy on the rows, which replaces some zeros by defaults and calls the
 * smaller readers for bow, boss and extra shapes. Until it has run, and for an unknown type,
 * enemy() gives the catalogue's blank row.
 */
#include "data/Enemies.h"

#include "data/BattleWords.h"
#include "data/EnemyWords.h"
#include "data/XmlRow.h"

#include <cmath>

namespace Global {
namespace {

// The two paratroopers have different parachute debris, so each needs its own entry.
constexpr std::pair<std::string_view, std::string_view> DEVICE_PARTICLES[] = {
    {ENEMYTYPE_BALLOON, PARTICLE_BALLOON},
    {ENEMYTYPE_PROPELLER, PARTICLE_PROPELLER},
    {ENEMYTYPE_PARATROOPER, PARTICLE_PARACHUTE1},
    {ENEMYTYPE_PARATROOPERARCHER, PARTICLE_PARACHUTE2},
};

Catalogue<EnemyRow> enemyRows;

EnemyShapeRow readShape(const XmlRow& row) {
    return {.type = row.text("type"),
            .posX = row.integer("posx"),
            .posY = row.integer("posy"),
            .radius = row.integer("radius"),
            .width = row.integer("width"),
            .height = row.integer("height")};
}

BowRow readBow(const XmlRow& row) {
    return {.x = row.integer("bowx"),
            .xFlipped = row.integer("bowxflipped"),
            .y = row.integer("bowy"),
            .pivotX = row.integer("bowpivotx"),
            .pivotY = row.integer("bowpivoty")};
}

// Run for rows flagged as boss alone; head and body elements in another row are ignored, and its
// BossRow stays all 0.
BossRow readBoss(const XmlRow& row) {
    return {.phase1Strength = row.integer("phase1strength"),
            .stunTime = row.integer("stuntime"),
            .head = readShape(row.child("head")),
            .body = readShape(row.child("body"))};
}

// A 0 counts as not given in three fields: with speed 1.5 and climbspeed 0, the goblin climbs at
// 1.5. A negative frame count also falls back to the default, while a negative body height is
// kept.
EnemyRow readEnemy(const XmlRow& row) {
    const int frames = row.integer("defaultframes");
    const int height = row.integer("physbodyheight");
    const double speed = row.real("speed");
    const double climbSpeed = row.real("climbspeed");
    BlastRow blast = row.blast();
    // Cuts the fraction off toward zero, so 2.9 becomes 2. The field stays a double, but its value
    // is whole from here on.
    blast.power = std::trunc(blast.power);
    return {.id = row.text("id"),
            .defaultAnim = row.text("defaultanim"),
            .defaultFrames = frames > 0 ? frames : DEFAULT_ANIM_FRAMES,
            .flipGFX = !row.denied("flipgfx"),
            .health = row.integer("health"),
            .speed = speed,
            .climbSpeed = climbSpeed != 0 ? climbSpeed : speed,
            .physBodyHeight = height != 0 ? height : DEFAULT_ENEMY_PHYSBODY_HEIGHT,
            .floatationDeviceLife = row.integer("floatationdevicehealth"),
            .coins = row.integer("coins"),
            .gems = row.integer("gems"),
            .gemsDisabled = row.flag("gemsdisabled"),
            .hitScore = row.integer("hitscore"),
            .killScore = row.integer("killscore"),
            .telegraphTime = row.real("telegraphtime"),
            .arrowStrength = row.integer("arrowstrength"),
            .onlyShootsFlags = row.flag("onlyshootsflags"),
            .bow = readBow(row),
            .fireProof = row.flag("fireproof"),
            .slowProof = row.flag("slowproof"),
            .stunProof = row.flag("stunproof"),
            .isDwarf = row.flag("isdwarf"),
            .isBoss = row.flag("boss"),
            .boss = row.flag("boss") ? readBoss(row) : BossRow{},
            .extraShapes = row.child("polygons").rows("polygon", readShape),
            .blast = blast,
            .debris = row.debris()};
}

} // namespace

// Replaces the whole catalogue, so a row reference kept from an earlier load must not be used
// afterwards.
void loadEnemies(const XmlRow& document) {
    enemyRows = document.catalogue("enemy", readEnemy);
}

const EnemyRow& enemy(std::string_view type) {
    return enemyRows[type];
}

const std::vector<EnemyRow>& enemies() {
    return enemyRows.rows();
}

std::string_view getFloatationDeviceParticleType(std::string_view enemyType) {
    for (const auto& [type, particle] : DEVICE_PARTICLES)
        if (type == enemyType)
            return particle;
    return {};
}

} // namespace Global
