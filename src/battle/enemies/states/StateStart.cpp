#include "battle/enemies/states/StateStart.h"

#include "battle/enemies/states/StateAngryDwarf.h"
#include "battle/enemies/states/StateBalloon.h"
#include "battle/enemies/states/StateBezerker.h"
#include "battle/enemies/states/StateBossGoliath.h"
#include "battle/enemies/states/StateBossKing.h"
#include "battle/enemies/states/StateBossPrince.h"
#include "battle/enemies/states/StateClimbingArcher.h"
#include "battle/enemies/states/StateCrawler.h"
#include "battle/enemies/states/StateDynamite.h"
#include "battle/enemies/states/StateLauncher.h"
#include "battle/enemies/states/StateNecromancer.h"
#include "battle/enemies/states/StateNormal.h"
#include "battle/enemies/states/StateParatrooperArcher.h"
#include "battle/enemies/states/StatePogo.h"
#include "battle/enemies/states/StatePropeller.h"
#include "battle/enemies/states/StateRandomCrawler.h"
#include "engine/core/Trace.h"

namespace {

using namespace Global;

template <class T>
std::shared_ptr<State> make(Enemy& enemy) {
    return std::make_shared<T>(enemy);
}

constexpr std::pair<std::string_view, std::shared_ptr<State> (*)(Enemy&)> BEHAVIOURS[] = {
    {ENEMYTYPE_NORMAL, make<StateNormal>},
    {ENEMYTYPE_HELMET, make<StateNormal>},
    {ENEMYTYPE_METALHELMET, make<StateNormal>},
    {ENEMYTYPE_TOUGH, make<StateNormal>},
    {ENEMYTYPE_RUNNER, make<StateNormal>},
    {ENEMYTYPE_FIREPROOF, make<StateNormal>},
    {ENEMYTYPE_ZOMBIE, make<StateNormal>},
    {ENEMYTYPE_INVISIBLE, make<StateNormal>},
    {ENEMYTYPE_CRAWLER, make<StateCrawler>},
    {ENEMYTYPE_HELMETCRAWLER, make<StateCrawler>},
    {ENEMYTYPE_RANDOMCRAWLER, make<StateRandomCrawler>},
    {ENEMYTYPE_ARCHER, make<StateArcher>},
    {ENEMYTYPE_HELMETARCHER, make<StateArcher>},
    {ENEMYTYPE_CLIMBINGARCHER, make<StateClimbingArcher>},
    {ENEMYTYPE_BALLOON, make<StateBalloon>},
    {ENEMYTYPE_PROPELLER, make<StatePropeller>},
    {ENEMYTYPE_PARATROOPER, make<StateParatrooper>},
    {ENEMYTYPE_PARATROOPERARCHER, make<StateParatrooperArcher>},
    {ENEMYTYPE_BEZERKER, make<StateBezerker>},
    {ENEMYTYPE_LAUNCHER, make<StateLauncher>},
    {ENEMYTYPE_NECROMANCER, make<StateNecromancer>},
    {ENEMYTYPE_POGO, make<StatePogo>},
    {ENEMYTYPE_ANGRYDWARF, make<StateAngryDwarf>},
    {ENEMYTYPE_TREASURE, make<StateTreasure>},
    {ENEMYTYPE_DYNAMITE, make<StateDynamite>},
    {ENEMY_BOSSTYPE_GOLIATH, make<StateBossGoliath>},
    {ENEMY_BOSSTYPE_PRINCE, make<StateBossPrince>},
    {ENEMY_BOSSTYPE_KING, make<StateBossKing>},
};

} // namespace

void StateStart::Update() {
    for (const auto& [type, makeState] : BEHAVIOURS) {
        if (type == _enemy.enemyType()) {
            _enemy.brain().changeState(makeState(_enemy));
            return;
        }
    }
    trace("StateStart - enemy type " + _enemy.enemyType() + " not found");
}
