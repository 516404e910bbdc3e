#include "battle/elements/Coin.h"

#include "battle/elements/UnevenLoop.h"
#include "data/Tuning.h"

namespace {

constexpr int SPIN_FRAMES = 6;
constexpr int MIN_SPIN_FPS = 12;
constexpr int MAX_SPIN_FPS = 20;

} // namespace

Coin::Coin(std::string_view type) : Pickup(Global::COIN_MIN_LIFE, Global::COIN_MAX_LIFE), _type(type) {}

void Coin::updateCoin() {
    _age();
    _clip->advanceTime(Global::TIMEDELTA);
}

void Coin::_init() {
    _clip = addUnevenLoop(*this, "game/coin-anim-" + _type, SPIN_FRAMES, MIN_SPIN_FPS, MAX_SPIN_FPS);
    centrePivot();
}
