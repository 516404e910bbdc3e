#pragma once

#include "engine/display/Sprite.h"

class Clip;
class CoachLamp;

// The coach, rattling along the road. The lamps on its roof are its health: they go out from front to back, and with
// the last it sends EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED.
class StageCoach : public Sprite {
public:
    explicit StageCoach(int maxHealth) : _maxHealth(maxHealth), _health(maxHealth) {}

    void main();
    void damageCoach();

    int lampsBlown() const { return _maxHealth - _health; }
    // The middle of the lamp that went out last, in the owner's coordinates.
    double lastLampBlownX() const { return _lastLampBlown.x; }
    double lastLampBlownY() const { return _lastLampBlown.y; }
    // How far the body has dipped on its springs: 0 or 1.
    double stageCoachY() const { return _stageCoachLayer->y(); }

private:
    void _init() override;

    // A jolt of a frame or two that comes every few frames.
    class Jolt {
    public:
        void wait();
        // One frame; true during a jolt.
        bool advance();

    private:
        int _timer = 0;
        int _length = 0;
    };

    int _maxHealth;
    int _health;
    Point _lastLampBlown;
    Jolt _coachJump;
    Jolt _wheelJump;
    Clip* _wheelsDark = nullptr;
    Sprite* _stageCoachLayer = nullptr;
    Clip* _wheels = nullptr;
    std::vector<CoachLamp*> _lampList;
};
