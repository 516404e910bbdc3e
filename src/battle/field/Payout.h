#pragma once

#include "battle/field/ActorList.h"

class BattleLog;
class Blessings;
class Coin;
class Gem;
class Scheduler;

// How many coins of each metal make up a sum.
struct CoinSplit {
    int gold = 0;
    int silver = 0;
    int copper = 0;

    // A big sum is mostly gold and a middling one mostly silver, with enough copper to make a shower of it.
    static CoinSplit of(int value);
    bool operator==(const CoinSplit&) const = default;
};

// The battle's money. Dead goblins spill coins and gems, a finger sweeps them up, and they count once they have flown
// to their counters. Coins fill the purse that pays for rocks; gems go to the player for good.
class Payout {
public:
    struct Terms {
        int startingCoins = 0;
        bool dropsCoins = true;
        bool dropsGems = true;
    };

    Payout(Sprite& layer, physics::Space& space, Scheduler& tweens, const Blessings& blessings, const BattleLog& log,
           const Terms& terms);

    int purse() const { return _purse; }
    void spend(int coins) { _purse -= coins; }

    void triggerCoins(Point at, int value);
    void triggerGems(Point at, int count);
    // `finger` is where the stage is being touched, if it is.
    void update(std::optional<Point> finger);

    // Those that wait to be picked up.
    const ActorList<Coin>& coins() const { return _coins; }
    const ActorList<Gem>& gems() const { return _gems; }

private:
    struct Toss;

    physics::Body* _addBody(Point at, const Toss& toss);
    void _spillCoins(Point at, std::string_view type, int count);
    void _addFlyingCoin(Point at, std::string_view type);
    void _addFlyingGem(Point at);

    Sprite& _layer;
    physics::Space& _space;
    Scheduler& _tweens;
    const Blessings& _blessings;
    const BattleLog& _log;
    Terms _terms;
    int _purse;
    ActorList<Coin> _coins;
    ActorList<Gem> _gems;
};
