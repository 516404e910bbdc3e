#pragma once

#include "battle/field/ActorList.h"

class Arrow;
class Bursts;
class ElectricBall;
class Scene;

// What flies at a target: the arrows of both sides, and the electric balls that the King casts at the flags.
class Missiles : public Tracked {
public:
    Missiles(Scene& scene, physics::Space& space, Bursts& bursts);

    // `source` is a Global::ARROWSOURCE, and says whose side the arrow is on.
    Actor<Arrow> launchArrowAtPoint(Point start, Point aim, int strength, std::string_view source);
    Actor<Arrow> launchArrowAtAngle(Point start, double angle, int strength, std::string_view source);
    void removeArrow(Actor<Arrow> arrow);
    // Before the physics step, and after it.
    void updateArrows();
    void rotateArrows();

    Actor<ElectricBall> addElectricBall(Point start, Point target);
    // In a shower of sparks.
    void burstElectricBall(Actor<ElectricBall> ball);
    void removeAllElectricBalls();
    void updateElectricBalls();

    const ActorList<Arrow>& arrows() const { return _arrows; }
    const ActorList<ElectricBall>& electricBalls() const { return _electricBalls; }

private:
    void _onElectricBallFlyUp(Event& event);

    Scene& _scene;
    physics::Space& _space;
    Bursts& _bursts;
    ActorList<Arrow> _arrows;
    ActorList<ElectricBall> _electricBalls;
};
