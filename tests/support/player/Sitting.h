#pragma once

#include "support/TestPlayer.h"
#include "support/player/Tactics.h"

class Game;

// The test player at one battle: it lets the frames go by, and carries out its tactics with one unsteady finger.
class Sitting {
public:
    Sitting(Harness& harness, const Game& game, const Skill& skill, std::mt19937_64& dice);

    BattleReport play(int limitSeconds);

private:
    void _pass(int frames = 1);
    void _closeTutorial();
    void _make(const Move& move);
    // One stroke through all the electric balls in sight.
    void _swipe(Point finger);
    void _draw(Point finger, const Move& move);
    void _sweep(Point from);
    // One frame's move of a finger that is down. True when it has arrived.
    bool _slide(Point& finger, Point towards, double speed);
    // Where the finger lands when it is meant for `at`.
    Point _unsteady(Point at, double error);
    // Bell-shaped about 0, with a standard deviation of 1.
    double _wobble();

    Harness& _harness;
    const Game& _game;
    const Skill& _skill;
    std::mt19937_64& _dice;
    Sight _sight;
    Tactics _tactics;
    // In frames.
    int _now = 0;
    int _nextTouchAt = 0;
    int _lull = 0;
    int _longestLull = 0;
};
