#pragma once

#include <any>
#include <string_view>

class EventDispatcher;

// A named happening on its way from its sender to the listeners. Its name is a constant that outlives it.
class Event {
public:
    // Sent by the stage, on itself, once a frame.
    static constexpr std::string_view ENTER_FRAME = "Event Enter Frame";
    // Bubbles from the touched object, once for each finger and phase; carries a Touch.
    static constexpr std::string_view TOUCH = "Event Touch";

    Event(std::string_view type, EventDispatcher& target, std::any data)
        : _type(type), _target(target), _data(std::move(data)) {}

    std::string_view type() const { return _type; }

    // The sender, as the class that the event's name promises.
    template <class T = EventDispatcher>
    T& target() const {
        return dynamic_cast<T&>(_target);
    }

    template <class T>
    const T& data() const {
        return std::any_cast<const T&>(_data);
    }

    // The other listeners on this object still hear the event; its ancestors do not.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    std::string_view _type;
    EventDispatcher& _target;
    std::any _data;
    bool _stopped = false;
};
