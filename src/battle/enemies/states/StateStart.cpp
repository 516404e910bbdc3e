/*
 * Turns an enemy's type into the state that will drive it. Update searches a table of type names
 * and factory functions, builds the matching state and passes it to the enemy's brain. Adding a
 * type means adding a row, with no change to the search.
 */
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

// Gives every state class the same factory signature, so that functions building different classes
// can sit in one table. The new object is returned as a pointer to the base State.
template <class T>
std::shared_ptr<State> make(Enemy& enemy) {
    return std::make_shared<T>(enemy);
}

// Several types may share a state, as the first eight do with StateNormal. The search takes the
// first match, so a second row for the same type would have no effect.
constexpr std::pair<std::string_view, std::shared_ptr<State> (*)(Enemy&)> BEHAVIOURS[] = {
    {Global::ENEMYTYPE_NORMAL, make<StateNormal>},
    {Global::ENEMYTYPE_HELMET, make<StateNormal>},
    {Global::ENEMYTYPE_METALHELMET, make<StateNormal>},
    {Global::ENEMYTYPE_TOUGH, make<StateNormal>},
    {Global::ENEMYTYPE_RUNNER, make<StateNormal>},
    {Global::ENEMYTYPE_FIREPROOF, make<StateNormal>},
    {Global::ENEMYTYPE_ZOMBIE, make<StateNormal>},
    {Global::ENEMYTYPE_INVISIBLE, make<StateNormal>},
    {Global::ENEMYTYPE_CRAWLER, make<StateCrawler>},
    {Global::ENEMYTYPE_HELMETCRAWLER, make<StateCrawler>},
    {Global::ENEMYTYPE_RANDOMCRAWLER, make<StateRandomCrawler>},
    {Global::ENEMYTYPE_ARCHER, make<StateArcher>},
    {Global::ENEMYTYPE_HELMETARCHER, make<StateArcher>},
    {Global::ENEMYTYPE_CLIMBINGARCHER, make<StateClimbingArcher>},
    {Global::ENEMYTYPE_BALLOON, make<StateBalloon>},
    {Global::ENEMYTYPE_PROPELLER, make<StatePropeller>},
    {Global::ENEMYTYPE_PARATROOPER, make<StateParatrooper>},
    {Global::ENEMYTYPE_PARATROOPERARCHER, make<StateParatrooperArcher>},
    {Global::ENEMYTYPE_BEZERKER, make<StateBezerker>},
    {Global::ENEMYTYPE_LAUNCHER, make<StateLauncher>},
    {Global::ENEMYTYPE_NECROMANCER, make<StateNecromancer>},
    {Global::ENEMYTYPE_POGO, make<StatePogo>},
    {Global::ENEMYTYPE_ANGRYDWARF, make<StateAngryDwarf>},
    {Global::ENEMYTYPE_TREASURE, make<StateTreasure>},
    {Global::ENEMYTYPE_DYNAMITE, make<StateDynamite>},
    {Global::ENEMY_BOSSTYPE_GOLIATH, make<StateBossGoliath>},
    {Global::ENEMY_BOSSTYPE_PRINCE, make<StateBossPrince>},
    {Global::ENEMY_BOSSTYPE_KING, make<StateBossKing>},
};

} // namespace

void StateStart::Update() {
    for (const auto& [type, makeState] : BEHAVIOURS) {
        if (type == _enemy.enemyType()) {
            // The argument is built before changeState is entered, so the new state's constructor
            // has already acted on the enemy by then; StatePropeller's, for one, has moved it to
            // the stage edge and started its sound.
            _enemy.brain().changeState(makeState(_enemy));
            return;
        }
    }
    // Reached only when no row matches. The state is left unchanged, so a further Update searches
    // and traces again.
    trace("StateStart - enemy type " + _enemy.enemyType() + " not found");
}
