/*
 * Ages the coin and advances its spin by one fixed time step for each call of updateCoin().
 */
#include "battle/elements/Coin.h"

#include "battle/elements/UnevenLoop.h"
#include "data/Tuning.h"

namespace {

constexpr int SPIN_FRAMES = 6;
constexpr IntPair SPIN_FPS{12, 20};

} // namespace

Coin::Coin(std::string_view type) : Pickup(Global::COIN_MIN_LIFE, Global::COIN_MAX_LIFE), _type(type) {}

void Coin::updateCoin() {
    _age();
    _clip->advanceTime(Global::TIMEDELTA);
}

void Coin::_init() {
    _clip = addUnevenLoop(*this, "game/coin-anim-" + _type, SPIN_FRAMES, SPIN_FPS);
    // Needs the clip in place to have a size to halve.
    centrePivot();
}
