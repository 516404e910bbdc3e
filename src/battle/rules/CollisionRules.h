#pragma once

#include "battle/field/ActorList.h"

class AreaEffects;
class Arrow;
class Defender;
class ElectricBall;
class Enemy;
class Fairy;
class Flag;
class FloatationDevice;
class Rock;
struct Battlefield;

// The book of what happens when two things on the battlefield begin to touch. The two longest entries, a rock and an
// arrow striking a goblin, are RockStrike and ArrowStrike.
class CollisionRules {
public:
    CollisionRules(Battlefield& field, AreaEffects& area);
    CollisionRules(const CollisionRules&) = delete;

private:
    template <class First, class Second>
    void _when(int firstKind, int secondKind, void (CollisionRules::*rule)(Actor<First>, Actor<Second>));
    // The rule is also given the floor's push, which is negative.
    template <class T>
    void _whenLanding(int kind, void (CollisionRules::*rule)(Actor<T>, double));

    void _rockOnFloor(Actor<Rock> rock, double impulse);
    void _breakOnFloor(Actor<Rock> rock, bool withSound = true);
    void _enemyOnFloor(Actor<Enemy> enemy, double impulse);
    void _arrowOnFloor(Actor<Arrow> arrow, double impulse);
    void _deviceOnFloor(Actor<FloatationDevice> device, double impulse);

    void _rockOnDevice(Actor<Rock> rock, Actor<FloatationDevice> device);
    void _arrowOnDevice(Actor<Arrow> arrow, Actor<FloatationDevice> device);
    void _rockOnFairy(Actor<Rock> rock, Actor<Fairy> fairy);
    void _arrowOnFairy(Actor<Arrow> arrow, Actor<Fairy> fairy);

    void _arrowOnFlag(Actor<Arrow> arrow, Actor<Flag> flag);
    void _arrowOnDefender(Actor<Arrow> arrow, Actor<Defender> defender);
    void _electricBallOnFlag(Actor<ElectricBall> ball, Actor<Flag> flag);

    Battlefield& _field;
    AreaEffects& _area;
};
