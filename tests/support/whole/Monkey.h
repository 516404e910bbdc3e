#pragma once

#include "engine/core/Geometry.h"
#include "engine/display/DrawList.h"

#include <array>
#include <random>

class Harness;

// Four fingers with no sense. They tap, hold, drag and flick all at once, on buttons, on whatever else is showing, on
// one another and off the stage. It has its own dice, so that it never disturbs the game's.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : _game(game), _dice(seed) {}

    // Ends with every finger lifted.
    void play(int frames);

private:
    struct Finger {
        bool down = false;
        int framesLeft = 0;
        Point at;
        Point step;
    };

    void _changeMood();
    void _press(int id);
    void _move(int id);
    void _lift(int id);
    Point _target();
    template <class T>
    Point _pointOnAny();
    Point _pointIn(const Rect& area);
    int _below(std::size_t limit) { return static_cast<int>(_dice() % limit); }

    Harness& _game;
    std::mt19937_64 _dice;
    std::array<Finger, 4> _fingers;
    // The mean wait of a lifted finger in frames, and the percentage of touches that go for a button.
    int _rest = 1;
    int _buttonShare = 0;
    DrawList _picture;
};
