#pragma once

#include "engine/display/Clip.h"

class Enemy;
struct EnemyRow;

// How a clip runs. Most loop from a random frame, so that a crowd does not move in step.
enum class Playback { Loop, Once, OnceFromStart };

// What is seen of an enemy: its body clip and, on top, the balloon, propeller or parachute, the warning mark and the
// King in his craft. Every body clip stands on the bottom of the physics body. The clips move only when it is updated.
class EnemyLook {
public:
    EnemyLook(Enemy& enemy, const EnemyRow& row) : _enemy(enemy), _row(row) {}

    // Shows what the enemy arrives with.
    void build();
    void update();

    // Half the size of the first clip.
    int centerX() const { return _centerX; }
    int centerY() const { return _centerY; }

    // Shows the pictures "characters/goblin-<costume>-<kind><n>". The text of `kind` must outlive the clip.
    void setAnimation(std::string_view costume, std::string_view kind, int frames, int fps,
                      Playback playback = Playback::Loop);
    // Plays the body clip again, once.
    void playMainAnim();
    const Clip& body() const { return *_body; }

    // A climber freezes on the wall, and anyone else sees stars. Waking goes back to the clip that the stun broke off,
    // except that an archer has lowered his bow.
    void showStunned();
    void showAwake();
    // Shows the walk clip, or, while stunned, makes it the clip that waking goes back to.
    void showWalkOnceAwake();

    void showBurning();
    // Crumbles to ashes, which then glow.
    void showBurnt();

    std::string_view floatationDevice() const { return _floatationDevice; }
    void breakPropeller();
    void removeFloatationDevice();

    void addExclamation();
    void removeExclamation();
    // None while it is not up. It blinks.
    const Image* exclamation() const { return _exclamation; }

    void setPilotAnimation(std::string_view kind, int frames);
    // The King at his levers, behind the dome's glass or in the open.
    void showPilotOperating(bool behindGlass);
    void removePilotAnimation();
    const Clip* pilot() const { return _pilot; }

private:
    struct Device;

    void _showDevice(const Device& device);
    void _blinkExclamation();
    void _mirror();

    Enemy& _enemy;
    const EnemyRow& _row;
    int _centerX = 0;
    int _centerY = 0;

    Clip* _body = nullptr;
    std::string_view _currAnimType;
    std::string_view _animBeforeStunned = "walk";

    std::string_view _floatationDevice;
    Handle<Clip> _device;
    Handle<Clip> _pilot;
    Handle<Image> _exclamation;
    int _exclamationFlash = 0;
};
