/*
 * Pays out coins and gems for goblins. Normally they are tossed out as bodies that lie about until
 * a finger comes near or they expire; under the money blessing they skip that and fly straight to
 * their counter. A picked-up piece is replaced by a flying picture without a body, and the money
 * is credited when that picture lands, not at the touch. Coins go to this battle's purse, gems to
 * Settings.
 */
#include "battle/field/Payout.h"

#include "battle/elements/Coin.h"
#include "battle/elements/FlyingCoin.h"
#include "battle/elements/Gem.h"
#include "battle/field/BattleLog.h"
#include "battle/field/Blessings.h"
#include "battle/field/BodyKinds.h"
#include "data/BattleWords.h"
#include "data/Draws.h"
#include "data/Layout.h"
#include "data/Tuning.h"
#include "data/Values.h"
#include "engine/tween/Scheduler.h"
#include "services/Audio.h"
#include "services/Settings.h"

// How a pickup leaves the goblin. The impulses are in tenths.
struct Payout::Toss {
    int kind;
    int size;
    IntPair xImpulse;
    IntPair yImpulse;
};

namespace {

constexpr int GOLD_VALUE = 10;
constexpr int SILVER_VALUE = 5;
constexpr int LEAST_SUM_WITH_GOLD = 30;
constexpr double BLESSED_COINS = 1.5;

// The counters lie this far in from the stage's bottom corners. Flights are in hundredths of a second.
constexpr int COUNTER_INSET = Global::FLOOR_HEIGHT / 2;
constexpr IntPair COIN_FLIGHT{15, 35};
constexpr IntPair GEM_FLIGHT{15, 25};

// With no finger on the screen nothing is under it.
bool isUnder(std::optional<Point> finger, const Pickup& pickup) {
    return finger && wholeDistance(*finger, pickup.position()) <= Global::REWARD_TOUCHDISTANCE;
}

} // namespace

// Splits a sum so that the coins add up to it exactly: copper, at 1 each, takes whatever the
// rounding leaves. A sum of 50 gives 35 / 10 = 3 gold, 10 / 5 = 2 silver and 10 copper. Below 30
// there is no gold: 14 gives 2 silver and 4 copper. Nothing comes of zero or less.
CoinSplit CoinSplit::of(int value) {
    if (value <= 0)
        return {};
    const bool big = value >= LEAST_SUM_WITH_GOLD;
    const int gold = big ? toInt(value * 0.7) / GOLD_VALUE : 0;
    const int silver = toInt(value * (big ? 0.2 : 0.8)) / SILVER_VALUE;
    return {gold, silver, value - gold * GOLD_VALUE - silver * SILVER_VALUE};
}

Payout::Payout(Sprite& layer, physics::Space& space, Scheduler& tweens, const Blessings& blessings,
               const BattleLog& log, const Terms& terms)
    : _layer(layer), _space(space), _tweens(tweens), _blessings(blessings), _log(log), _terms(terms),
      _purse(terms.startingCoins), _coins(space), _gems(space) {
    space.onCollisionBegin(BodyKind::COIN, BodyKind::FLOOR, [](const auto&) { Audio::playSFX(Audio::SFX_COINIMPACT); });
    space.onCollisionBegin(BodyKind::GEM, BodyKind::FLOOR, [](const auto&) { Audio::playSFX(Audio::SFX_GEMIMPACT); });
}

void Payout::triggerCoins(Point at, int value) {
    if (!_terms.dropsCoins)
        return;
    // The blessing raises the sum before it is split, so it can bring gold into a small one: 20
    // becomes 30, which is 2 gold, 1 silver and 5 copper.
    const CoinSplit split = CoinSplit::of(_blessings.isActive(Blessing::Money) ? toInt(value * BLESSED_COINS) : value);
    _spillCoins(at, Global::COIN_GOLD, split.gold);
    _spillCoins(at, Global::COIN_SILVER, split.silver);
    _spillCoins(at, Global::COIN_COPPER, split.copper);
}

// The blessing spares the player the picking up but does not raise the number of gems.
void Payout::triggerGems(Point at, int count) {
    constexpr Toss toss{BodyKind::GEM, Global::GEM_SIZE, {-400, 400}, {-400, -300}};
    for (int i = 0; _terms.dropsGems && i < count; ++i) {
        if (_blessings.isActive(Blessing::Money))
            _addFlyingGem(at);
        else
            _gems.add(_addBody(at, toss), _layer);
    }
}

void Payout::update(std::optional<Point> finger) {
    _coins.forEachNewestFirst([&](Actor<Coin> coin) {
        coin->updateCoin();
        const bool collected = isUnder(finger, *coin);
        if (collected) {
            _addFlyingCoin(coin->position(), coin->coinType());
            Audio::playSFX(Audio::SFX_COINPICKUP);
        }
        // A coin that expires in the very update in which it is touched still pays, because its
        // flying coin has already been made.
        if (collected || coin->isDead())
            _coins.remove(coin);
    });
    _gems.forEachNewestFirst([&](Actor<Gem> gem) {
        gem->updateGem();
        const bool collected = isUnder(finger, *gem);
        if (collected)
            _addFlyingGem(gem->position());
        if (collected || gem->isDead())
            _gems.remove(gem);
    });
}

physics::Body* Payout::_addBody(Point at, const Toss& toss) {
    physics::Body* body =
        _space.addBody({.position = at, .allowRotation = false, .kind = toss.kind, .floorY = Global::FLOOR_Y},
                       {.outline = physics::Outline::box(toss.size, toss.size),
                        .material = {.density = 1.5, .elasticity = 1},
                        .filter = Filters::PICKUP});
    // Divided by 10.0 and not by 10, to keep the tenths: -199 becomes -19.9.
    const double xImpulse = drawBetween(toss.xImpulse) / 10.0;
    body->applyImpulse({xImpulse, drawBetween(toss.yImpulse) / 10.0});
    return body;
}

void Payout::_spillCoins(Point at, std::string_view type, int count) {
    constexpr Toss toss{BodyKind::COIN, Global::COIN_SIZE, {-100, 100}, {-199, -100}};
    for (int i = 0; i < count; ++i) {
        if (_blessings.isActive(Blessing::Money))
            _addFlyingCoin(at, type);
        else
            _coins.add(_addBody(at, toss), _layer, type);
    }
}

void Payout::_addFlyingCoin(Point at, std::string_view type) {
    auto* coin = _layer.add<FlyingCoin>(type);
    coin->setPosition(at);
    // Between 0.15 and 0.35 seconds, to the bottom left corner.
    _tweens.tween(coin, drawHundredths(COIN_FLIGHT))
        .moveTo(COUNTER_INSET, Global::STAGEH - COUNTER_INSET)
        .onComplete([this, coin] {
            // The sum stops at the limit of its type and does not wrap round. The value is read
            // before the coin leaves its parent. As the callback holds `this`, the Payout has to
            // outlive its flights.
            _purse = saturatingAdd(_purse, coin->coinValue());
            _log.get(Global::GOLD, coin->coinValue());
            coin->removeFromParent();
            Audio::playSFX(Audio::SFX_COINADD);
        });
}

void Payout::_addFlyingGem(Point at) {
    auto* gem = _layer.add<Image>("game/gem");
    gem->setPosition(at);
    _tweens.tween(gem, drawHundredths(GEM_FLIGHT))
        .moveTo(Global::stageW() - COUNTER_INSET, Global::STAGEH - COUNTER_INSET)
        .onComplete([this, gem] {
            // One picture is worth one gem, so several gems are credited one by one as they land.
            Settings::addGems(1);
            _log.get(Global::GEM, 1);
            gem->removeFromParent();
            Audio::playSFX(Audio::SFX_GEMPICKUP);
        });
}
