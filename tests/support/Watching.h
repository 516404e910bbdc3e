#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>

// Ways to watch something that its owner updates frame by frame.

// Counts the events of one name that reach an object.
class EventCounter : public Tracked {
public:
    EventCounter(EventDispatcher& source, std::string_view type) {
        source.addEventListener(type, this, [this] { ++_count; });
    }

    int count() const { return _count; }

private:
    int _count = 0;
};

// Calls `update` until `done`, and says how many calls that took; -1 when it never came.
template <class Update, class Done>
int updatesUntil(Update update, Done done, int limit = 10'000) {
    for (int count = 1; count <= limit; ++count) {
        update();
        if (done())
            return count;
    }
    return -1;
}

// One mark for each of `count` calls of `update`: '#' where `marked` held after it, else '.'.
template <class Update, class Marked>
std::string timeline(int count, Update update, Marked marked) {
    std::string marks;
    for (int i = 0; i < count; ++i) {
        update();
        marks += marked() ? '#' : '.';
    }
    return marks;
}
