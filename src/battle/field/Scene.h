#pragma once

#include "engine/display/Sprite.h"

class Background;
class Scheduler;
struct BattleSetup;

// The layers of a battle, from the backdrop up. All but the interface belong to the game world, which a heavy blow
// shakes; only the main layer and the interface take touches.
class Scene {
public:
    Scene(Sprite& root, Scheduler& tweens, const BattleSetup& setup);

    // Drops the world by that many pixels and lets it spring back.
    void groundShake(double amount);

    const std::string sky;
    // Every actor's events bubble through it.
    Sprite& gameWorld;
    Background& background;
    Sprite& mainLayer;
    Sprite& debrisLayer;
    Sprite& flyerLayer;
    Sprite& rewardsLayer;
    Sprite& scoreMultiplierLayer;
    Sprite& topLayer;
    Sprite& interfaceLayer;

private:
    Scheduler& _tweens;
};
