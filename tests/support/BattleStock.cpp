/*
 * Works out from a battle's setup which enemies, rocks and arrows can appear in it. The level's
 * actions are gathered first, then whatever those enemies and weapons bring along.
 */
#include "support/BattleStock.h"

#include "data/Global.h"

using namespace Global;

BattleStock::BattleStock(const BattleSetup& setup) : fairies(setup.hasBonus(BONUS_FAIRY)) {
    for (const LevelAction& action : setup.actions) {
        if (action.kind == LevelAction::Kind::Enemy)
            wave.insert(wave.end(), action.count, action.name);
        else if (action.kind == LevelAction::Kind::MixedWave)
            wave.insert(wave.end(), action.types.begin(), action.types.end());
        else if (action.kind == LevelAction::Kind::Repeat || action.kind == LevelAction::Kind::RandomInfinite)
            enemies.insert(action.types.begin(), action.types.end());
        fairies |= action.kind == LevelAction::Kind::Fairy;
    }
    // The wave keeps one entry for each enemy to come, while this set holds each type once.
    enemies.insert(wave.begin(), wave.end());
    for (const std::string_view visitor : {BONUS_TREASURE, BONUS_DYNAMITE})
        if (setup.hasBonus(visitor))
            enemies.emplace(visitor);
    // Comes after all types are gathered, because a necromancer brings zombies that no action
    // names.
    if (enemies.contains(std::string(ENEMYTYPE_NECROMANCER)))
        enemies.emplace(ENEMYTYPE_ZOMBIE);

    if (setup.offersWeaponSelection())
        offered.emplace(ROCKTYPE_STANDARD);
    offered.insert(setup.availableWeapons.begin(), setup.availableWeapons.end());
    for (const FixedSlotRow& slot : setup.fixedSlots)
        offered.insert(slot.weapons.begin(), slot.weapons.end());

    rocks = offered;
    // Walks offered while adding to rocks, so the loop does not disturb its own set. It goes one
    // step only: what a spawned rock spawns in turn is not followed.
    for (const std::string& id : offered)
        rocks.insert({weapon(id).split.spawnType, weapon(id).repeatSpawn.spawnType});
    for (const std::string& id : setup.availableSpecial)
        rocks.insert(special(id).rockFall.rockType);
    // Weapons that spawn nothing leave an empty name behind.
    rocks.erase("");
    // Arrows are listed among the weapons but are no rock. A weapon that shoots them counts even
    // where arrowsDisabled silences archers and crossbows.
    const bool rocksShoot = rocks.erase(std::string(ARROWS)) > 0;
    arrows = rocksShoot || (setup.crossbows + setup.archers > 0 && !setup.arrowsDisabled);
}
