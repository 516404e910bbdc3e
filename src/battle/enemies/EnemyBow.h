#pragma once

#include "engine/display/Clip.h"

class Enemy;
struct EnemyRow;

// The arm and bow of a goblin archer, drawn over its body and turned about the shoulder. An archer on foot shows it
// only while it aims; one under a parachute holds it all the way down.
class EnemyBow {
public:
    EnemyBow(Enemy& archer, const EnemyRow& row) : _archer(archer), _row(row) {}

    void update();

    // Works out the angle from the shoulder to the archer's target.
    void calcArrowAngle();

    // Turns the archer to its target, and shows the bow aimed at it.
    void addBowAnim();
    void fireBow();
    void removeBowAnim();

    // Shows the bow level, the way the archer faces.
    void createBowAnimParatrooper();
    // Points the bow along the aim angle.
    void aimBowAnim();
    // Slack and level again.
    void resetBow();

    // None while it is not shown.
    const Clip* clip() const { return _clip; }

private:
    void _show();

    Enemy& _archer;
    const EnemyRow& _row;
    Handle<Clip> _clip;
    double _targetAngleRadians = 0;
};
