/*
 * Shows a still coin of the given type and looks up its value once.
 */
#include "battle/elements/FlyingCoin.h"

#include "data/InitData.h"

FlyingCoin::FlyingCoin(std::string_view type)
    : Image("game/coin-anim-" + std::string(type) + "1"), _value(Global::getCoinValue(type)) {
    centrePivot();
}
