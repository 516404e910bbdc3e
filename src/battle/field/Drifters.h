#pragma once

#include "battle/field/ActorList.h"

class Bursts;
class Enemy;
class Fairy;
class FloatationDevice;
class Scene;

// The harmless things that drift past the wall and can be hit: fairies, and balloons and propellers that have lost
// their goblins.
class Drifters {
public:
    Drifters(Scene& scene, physics::Space& space, Bursts& bursts);

    Actor<Fairy> addFairy();
    void removeFairy(Actor<Fairy> fairy);
    void updateFairies();

    // Sets this flyer's balloon or propeller loose. A parachute just goes.
    void releaseDevice(const Enemy& flyer);
    void burstDevice(Actor<FloatationDevice> device, int shreds);
    void updateDevices();

    const ActorList<Fairy>& fairies() const { return _fairies; }
    const ActorList<FloatationDevice>& devices() const { return _devices; }

private:
    physics::Body* _addBalloonBody(Point flyer);
    physics::Body* _addPropellerBody(Point flyer);

    Scene& _scene;
    physics::Space& _space;
    Bursts& _bursts;
    ActorList<Fairy> _fairies;
    ActorList<FloatationDevice> _devices;
};
