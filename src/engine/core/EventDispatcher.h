#pragma once

#include "engine/core/Event.h"
#include "engine/core/Tracked.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

inline constexpr bool BUBBLES = true;

// A sender of events. Listeners run inside the sending call, in the order in which they were added, and may remove
// anything, the sender included. Each listener has an owner and falls silent with it, so nobody has to detach before
// going. Adding the same listener again changes nothing.
class EventDispatcher : public Tracked {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher() = default;

    // `method` takes nothing, the `Event&`, or the event's payload as `const Payload&`.
    template <class Owner, class Class, class... Argument>
    void addEventListener(std::string_view type, Owner* owner, void (Class::*method)(Argument...)) {
        _add(type, owner, _identify(method),
             [owner, method]([[maybe_unused]] Event& event) { (owner->*method)(_argument<Argument>(event)...); });
    }

    // `lambda` takes nothing or the `Event&`. One lambda expression is one listener, whatever it captures.
    template <class Lambda>
    void addEventListener(std::string_view type, const Tracked* owner, Lambda lambda) {
        static char identity;
        _add(type, owner, _identify(&identity), [lambda]([[maybe_unused]] Event& event) {
            if constexpr (std::is_invocable_v<const Lambda&, Event&>)
                lambda(event);
            else
                lambda();
        });
    }

    // Detaches whatever `owner` has listening for `type` here.
    void removeEventListener(std::string_view type, const Tracked* owner);
    // Detaches whatever `owner` has listening here.
    void removeEventListeners(const Tracked* owner);

    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    // The next to hear a bubbling event.
    virtual EventDispatcher* _bubbleTarget() const { return nullptr; }

private:
    using Identity = std::array<char, 16>;

    struct Listener {
        std::string_view type;
        Handle<const Tracked> owner;
        Identity identity;
        std::function<void(Event&)> call;
    };

    template <class Pointer>
    static Identity _identify(Pointer pointer) {
        Identity identity{};
        static_assert(sizeof pointer <= sizeof identity);
        std::memcpy(identity.data(), &pointer, sizeof pointer);
        return identity;
    }

    template <class Argument>
    static Argument _argument(Event& event) {
        if constexpr (std::is_same_v<std::decay_t<Argument>, Event>)
            return event;
        else
            return event.data<std::decay_t<Argument>>();
    }

    void _add(std::string_view type, const Tracked* owner, Identity identity, std::function<void(Event&)> call);
    void _notify(Event& event);

    std::vector<std::shared_ptr<Listener>> _listeners;
};
