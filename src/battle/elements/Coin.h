#pragma once

#include "battle/elements/Pickup.h"

class Clip;

// A spinning coin spilled by a goblin. Its position is its centre.
class Coin : public Pickup {
public:
    // One of Global::COIN_*.
    explicit Coin(std::string_view type);

    const std::string& coinType() const { return _type; }
    void updateCoin();

private:
    void _init() override;

    std::string _type;
    Clip* _clip = nullptr;
};
