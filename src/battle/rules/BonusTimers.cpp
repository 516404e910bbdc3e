#include "battle/rules/BonusTimers.h"

#include "battle/field/Battlefield.h"
#include "data/BattleSetup.h"
#include "data/Draws.h"
#include "data/EnemyWords.h"

using namespace Global;

// A bonus goblin is named by its enemy type.
static_assert(BONUS_TREASURE == ENEMYTYPE_TREASURE && BONUS_DYNAMITE == ENEMYTYPE_DYNAMITE);

BonusTimers::BonusTimers(Battlefield& field)
    : _field(field), _visitors{{BONUS_FAIRY, {GOBLINFAIRYTIMER_MIN, GOBLINFAIRYTIMER_MAX}},
                               {BONUS_TREASURE, {TREASUREGOBLINTIMER_MIN, TREASUREGOBLINTIMER_MAX}},
                               {BONUS_DYNAMITE, {DYNAMITEGOBLINTIMER_MIN, DYNAMITEGOBLINTIMER_MAX}}} {
    std::erase_if(_visitors, [&field](const Visitor& visitor) { return !field.setup.hasBonus(visitor.bonus); });
    for (Visitor& visitor : _visitors)
        visitor.timer = drawBetween(visitor.interval);
}

void BonusTimers::update() {
    for (Visitor& visitor : _visitors) {
        if (--visitor.timer > 0)
            continue;
        if (visitor.bonus == BONUS_FAIRY)
            _field.drifters.addFairy();
        else
            _field.horde.add(visitor.bonus, SIDE_L, false);
        visitor.timer = drawBetween(visitor.interval);
    }
}
