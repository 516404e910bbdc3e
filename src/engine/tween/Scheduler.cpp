/*
 * Owns the tweens and holds handles to the clips of one owner. Each advance moves the clips first,
 * then drops the finished tweens and runs the rest. Because callbacks may change the lists in
 * mid-run, removal also marks a tween as over, which stops it in a run that has already copied it.
 */
#include "engine/tween/Scheduler.h"

#include "engine/core/Contains.h"
#include "engine/display/Clip.h"

Tween& Scheduler::tween(DisplayObject* target, double seconds) {
    return *_tweens.emplace_back(std::make_shared<Tween>(target, seconds));
}

void Scheduler::delayCall(double seconds, Tween::Callback callback) {
    tween(nullptr, seconds).onComplete(std::move(callback));
}

void Scheduler::add(Clip* clip) {
    if (!contains(_clips, clip, &Handle<Clip>::get))
        _clips.emplace_back(clip);
}

void Scheduler::remove(const DisplayObject* target) {
    if (!target)
        return;
    std::erase_if(_clips, [target](const Clip* clip) { return clip == target; });
    // Only marked here; the next advance erases them.
    for (const auto& tween : _tweens)
        if (tween->_target == target)
            tween->_over = true;
}

void Scheduler::purge() {
    _clips.clear();
    for (const auto& tween : _tweens)
        tween->_over = true;
    _tweens.clear();
}

void Scheduler::advanceTime(double seconds) {
    std::erase(_clips, nullptr);
    for (Clip* clip : _clips)
        clip->advanceTime(seconds);

    std::erase_if(_tweens, [](const auto& tween) { return tween->_isOver(); });
    if (_tweens.empty())
        return;
    // Copies, because a callback may add to this scheduler, empty it or destroy it.
    const auto running = _tweens;
    // A local handle, because `_owner` goes with the scheduler if a callback destroys it.
    const auto owner = _owner;
    for (const auto& tween : running)
        if (owner)
            tween->_advance(seconds);
}
