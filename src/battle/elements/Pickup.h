#pragma once

#include "battle/elements/Blink.h"
#include "engine/display/Sprite.h"

// A reward that lies on the ground waiting for the player's touch. Left too long, it flashes and is gone.
class Pickup : public Sprite {
public:
    bool isDead() const { return _dead; }

protected:
    // The bounds of its life before the flash, in frames.
    Pickup(int minLife, int maxLife);

    void _age();

private:
    int _life;
    Blink _expiry;
    bool _dead = false;
};
