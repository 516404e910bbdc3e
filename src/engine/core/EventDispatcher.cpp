/*
 * Keeps listeners and sends them events, allowing for listeners that change the list or destroy
 * objects while being called. Removal only clears a listener's owner; the entry itself is erased
 * at the next _add(). Dispatch fixes the route through the ancestors, then _notify() calls the
 * matching listeners at each stop.
 */
#include "engine/core/EventDispatcher.h"

void EventDispatcher::_add(std::string_view type, const Tracked* owner, Identity identity,
                           std::function<void(Event&)> call) {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
    for (const auto& listener : _listeners)
        if (listener->owner == owner && listener->identity == identity && listener->type == type)
            return;
    _listeners.push_back(std::make_shared<Listener>(Listener{type, owner, identity, std::move(call)}));
}

// Clearing the owner also reaches a _notify() in progress, which shares these entries and checks
// the owner before each call.
void EventDispatcher::removeEventListener(std::string_view type, const Tracked* owner) {
    for (const auto& listener : _listeners)
        if (listener->owner == owner && listener->type == type)
            listener->owner = nullptr;
}

void EventDispatcher::removeEventListeners(const Tracked* owner) {
    for (const auto& listener : _listeners)
        if (listener->owner == owner)
            listener->owner = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // The route is fixed first: a listener may take the sender or any ancestor out of the tree.
    std::vector<Handle<EventDispatcher>> route;
    // Objects with no listeners now are left out, so one that gains a listener during this
    // dispatch does not hear the event.
    for (EventDispatcher* stop = this; stop; stop = bubbles ? stop->_bubbleTarget() : nullptr)
        if (!stop->_listeners.empty())
            route.emplace_back(stop);

    Event event(type, *this, std::move(data));
    for (const auto& stop : route)
        if (stop && !event.isStopped())
            stop->_notify(event);
}

void EventDispatcher::_notify(Event& event) {
    // A copy, because a call may add listeners and so reshape _listeners. Those added now wait for
    // the next event.
    std::vector<std::shared_ptr<Listener>> hearing;
    for (const auto& listener : _listeners)
        if (listener->type == event.type())
            hearing.push_back(listener);

    // Once a listener has destroyed this dispatcher, the handle is empty and the remaining calls
    // are skipped.
    const Handle<EventDispatcher> self(this);
    for (const auto& listener : hearing)
        if (self && listener->owner)
            listener->call(event);
}
