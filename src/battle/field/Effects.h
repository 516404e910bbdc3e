#pragma once

#include "engine/display/Clip.h"

class Scene;
class Scheduler;
class ScoreMultiplier;

// The short-lived pictures that touch nothing: explosions, the smoke of a rising zombie and a combo's multiplier.
class Effects {
public:
    Effects(Scene& scene, Scheduler& tweens) : _scene(scene), _tweens(tweens) {}

    // With its bang.
    void addExplosion(Point at);
    void addZombieSmoke(Point at);
    void addScoreMultiplier(Point at, int multiplier);

    void updateScoreMultipliers();
    // Clears away the clips that have played out. They play on while the battle is paused.
    void updateClips();

private:
    Clip& _addClip(std::string_view prefix, Point at);

    Scene& _scene;
    Scheduler& _tweens;
    std::vector<Clip*> _clips;
    std::vector<ScoreMultiplier*> _multipliers;
};
