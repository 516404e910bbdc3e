/*
 * Counts down in frames to each bonus visitor and sends it in when its time is up. The constructor
 * keeps the visitors that the level allows and draws their first waits, and each arrival draws the
 * next wait. Fairies join the drifters, while goblins join the horde from the left.
 */
#include "battle/rules/BonusTimers.h"

#include "battle/field/Battlefield.h"
#include "data/BattleSetup.h"
#include "data/Draws.h"
#include "data/EnemyWords.h"

// A bonus goblin is named by its enemy type.
static_assert(Global::BONUS_TREASURE == Global::ENEMYTYPE_TREASURE &&
              Global::BONUS_DYNAMITE == Global::ENEMYTYPE_DYNAMITE);

BonusTimers::BonusTimers(Battlefield& field)
    : _field(field), _visitors{
                         {Global::BONUS_FAIRY, {Global::GOBLINFAIRYTIMER_MIN, Global::GOBLINFAIRYTIMER_MAX}},
                         {Global::BONUS_TREASURE, {Global::TREASUREGOBLINTIMER_MIN, Global::TREASUREGOBLINTIMER_MAX}},
                         {Global::BONUS_DYNAMITE, {Global::DYNAMITEGOBLINTIMER_MIN, Global::DYNAMITEGOBLINTIMER_MAX}}} {
    std::erase_if(_visitors, [&field](const Visitor& visitor) { return !field.setup.hasBonus(visitor.bonus); });
    for (Visitor& visitor : _visitors)
        visitor.timer = drawBetween(visitor.interval);
}

void BonusTimers::update() {
    for (Visitor& visitor : _visitors) {
        // A wait of 3 brings the visitor on the third update, since the count drops before it is
        // tested.
        if (--visitor.timer > 0)
            continue;
        if (visitor.bonus == Global::BONUS_FAIRY)
            _field.drifters.addFairy();
        else
            _field.horde.add(visitor.bonus, Global::SIDE_L, false);
        visitor.timer = drawBetween(visitor.interval);
    }
}
