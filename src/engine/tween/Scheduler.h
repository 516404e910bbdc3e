#pragma once

#include "engine/tween/Tween.h"

class Clip;

// One owner's clock for tweens, delayed calls and clips. Nothing on it moves unless the owner advances it, and nothing
// more happens once the owner has been removed. A callback may change anything, this scheduler included; what it adds
// starts with the next advance.
class Scheduler {
public:
    explicit Scheduler(const Tracked* owner) : _owner(owner) {}
    ~Scheduler() { purge(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Tween& tween(DisplayObject* target, double seconds);
    void delayCall(double seconds, Tween::Callback callback);
    // Advances the clip until it is removed, from the stage or from here.
    void add(Clip* clip);

    // Drops the object's tweens, and the object itself if it is a clip, without completing them.
    void remove(const DisplayObject* target);
    void purge();

    void advanceTime(double seconds);

private:
    Handle<const Tracked> _owner;
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::vector<Handle<Clip>> _clips;
};
