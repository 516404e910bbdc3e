#pragma once

#include <memory>

// Something that others may point at without keeping it alive: a display object, a physics body, or a helper class
// that listens for events. Its life ends when it is removed from the game, a little before its memory goes.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool isAlive() const { return *_alive; }

protected:
    Tracked() = default;
    ~Tracked() { _retire(); }

    void _retire() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A pointer that turns null when its object is removed. Keep one for anything that may go before its holder does.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object) {
        if (object)
            _alive = static_cast<const Tracked*>(object)->_alive;
    }

    T* get() const { return _alive && *_alive ? _object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};
