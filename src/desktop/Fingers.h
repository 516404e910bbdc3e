#pragma once

#include "engine/display/Touch.h"

#include <SDL_events.h>
#include <map>

// Turns the left mouse button and the fingers on a touch screen into the game's touches, at the pace of a phone: at
// most one move for each finger in a frame.
class Fingers {
public:
    // `stage` is the stage's place in the window and `window` the window's own area, both in the mouse's units.
    void setLayout(const Rect& window, const Rect& stage, Point stageSize);

    void handle(const SDL_Event& event);
    // What has happened since the last call.
    std::vector<Touch> take();

private:
    void _handleFinger(const SDL_TouchFingerEvent& event);
    void _add(int id, TouchPhase phase, Point inWindow);

    Rect _window;
    Rect _stage;
    Point _stageSize;
    bool _mouseDown = false;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _ids;
    int _lastId = 0;
    std::vector<Touch> _touches;
};
