/*
 * Holds the steps that different kinds of blow have in common. Killing and paying are separate
 * calls, so the caller decides what a kill earns, and scoring, logging and removal from the horde
 * are left to it as well. A flyer's device has a life of its own, and using that up makes the
 * goblin fall.
 */
#include "battle/rules/Blows.h"

#include "battle/field/Battlefield.h"
#include "data/BattleWords.h"
#include "data/Enemies.h"
#include "data/EnemyWords.h"
#include "services/Audio.h"

namespace Blows {
namespace {

// From the goblin's top left.
constexpr Point KING_CRAFT{28, 14};
constexpr Point POCKET{4, 0};
constexpr Point DEVICE_TOP{0, -25};
constexpr Point DEVICE_MIDDLE{0, -15};
constexpr int SHREDS_OF_A_HIT = 5;
constexpr int SHREDS_OF_A_BREAK = 15;

} // namespace

bool hasWholeDome(const Enemy& enemy) {
    return enemy.enemyType() == Global::ENEMY_BOSSTYPE_KING && !enemy.bossKingGlassSmashed();
}

void slay(Battlefield& field, EnemyActor enemy) {
    // One that was shot down earlier has nothing left to let go of.
    if (enemy.body->removeShapes(Global::TYPE_ENEMY_FLOATATION_DEVICE))
        field.drifters.releaseDevice(*enemy);
    Horde::kill(enemy);
    // This adds only the effect. The harm and push of a blast come from AreaEffects::explosion,
    // which is not called here.
    if (enemy->enemyType() == Global::ENEMY_BOSSTYPE_KING)
        field.effects.addExplosion(enemy->position() + KING_CRAFT);
}

// The coins are an argument because a caller may cut them, as ArrowStrike does for unaimed arrows.
void pay(Battlefield& field, const Enemy& enemy, int coins) {
    field.payout.triggerCoins(spillPoint(enemy), coins);
    field.payout.triggerGems(spillPoint(enemy), enemy.gems());
    Audio::playSFX(Audio::SFX_COINSPILL);
}

Point spillPoint(const Enemy& enemy) {
    return enemy.position() + POCKET;
}

bool strikeDevice(Battlefield& field, EnemyActor flyer, int strength) {
    const std::string_view shreds = Global::getFloatationDeviceParticleType(flyer->enemyType());
    flyer->damageFloatationDevice(strength);
    field.bursts.device(flyer->position() + DEVICE_TOP, SHREDS_OF_A_HIT, shreds);
    if (flyer->floatationDeviceLife() > 0)
        return false;
    // With the shape gone, CollisionRules ignores another hit on it in the same step, so the
    // device cannot give way twice.
    Horde::removeFloatationShape(flyer);
    flyer.body->setAllowMovement(true);
    flyer->fall();
    field.bursts.device(flyer->position() + DEVICE_MIDDLE, SHREDS_OF_A_BREAK, shreds);
    return true;
}

std::string_view attachedDeviceWord(const Enemy& flyer) {
    if (flyer.enemyType() == Global::ENEMYTYPE_BALLOON)
        return Global::ATTACHED_BALLOON;
    // Whatever is neither balloon nor propeller counts as a parachute, so pass only goblins that
    // fly.
    return flyer.enemyType() == Global::ENEMYTYPE_PROPELLER ? Global::ATTACHED_PROPELLER : Global::ATTACHED_PARACHUTE;
}

void catchFairy(Battlefield& field, Actor<Fairy> fairy) {
    Audio::playSFX(Audio::SFX_FIREWORKROCKET);
    field.banners.addInGameMessage(field.blessings.triggerFairyBonus());
    field.drifters.removeFairy(fairy);
}

} // namespace Blows
