#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"

// Something on the battlefield together with the body that carries it. Like both of them it may still be read after
// its removal, until the frame ends.
template <class T>
struct Actor {
    T* graphic = nullptr;
    physics::Body* body = nullptr;

    // For a body of the kind that carries a T.
    static Actor on(physics::Body& body) { return {static_cast<T*>(body.graphic()), &body}; }

    T* operator->() const { return graphic; }
    T& operator*() const { return *graphic; }
    bool isPresent() const { return graphic && graphic->isAlive(); }
};

// The actors of one kind, oldest first. Whoever walks the list with forEach may add and remove at will: an actor that
// has been removed is not visited, and neither is one added on the way.
template <class T>
class ActorList {
public:
    explicit ActorList(physics::Space& space) : _space(space) {}

    // Makes a T on the layer and hangs it on the body. Touches go through it.
    template <class... Arguments>
    Actor<T> add(physics::Body* body, Sprite& layer, Arguments&&... arguments) {
        T* graphic = layer.add<T>(std::forward<Arguments>(arguments)...);
        graphic->setTouchable(false);
        body->setGraphic(graphic);
        return _actors.emplace_back(Actor<T>{graphic, body});
    }

    // Does nothing the second time.
    void remove(Actor<T> actor) {
        if (std::erase_if(_actors, [&](Actor<T> other) { return other.graphic == actor.graphic; }) == 0)
            return;
        _space.removeBody(actor.body);
        actor->removeFromParent();
    }

    template <class Visit>
    void forEach(Visit visit) const {
        _visit(_actors, visit);
    }
    template <class Visit>
    void forEachNewestFirst(Visit visit) const {
        _visit({_actors.rbegin(), _actors.rend()}, visit);
    }

    // The oldest that passes the test; not present when none does.
    template <class Test>
    Actor<T> find(Test test) const {
        for (Actor<T> actor : _actors)
            if (test(*actor))
                return actor;
        return {};
    }
    Actor<T> actorOf(const T& graphic) const {
        return find([&](const T& other) { return &other == &graphic; });
    }

    auto begin() const { return _actors.begin(); }
    auto end() const { return _actors.end(); }
    bool empty() const { return _actors.empty(); }
    int size() const { return static_cast<int>(_actors.size()); }
    Actor<T> operator[](int index) const { return _actors[index]; }

private:
    template <class Visit>
    static void _visit(std::vector<Actor<T>> snapshot, Visit& visit) {
        for (Actor<T> actor : snapshot)
            if (actor.isPresent())
                visit(actor);
    }

    physics::Space& _space;
    std::vector<Actor<T>> _actors;
};
