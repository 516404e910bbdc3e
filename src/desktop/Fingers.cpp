/*
 * Gathers SDL's mouse and finger events into a list of touches in stage coordinates, which take()
 * hands over and empties. A finger keeps one id from press to lift through _ids, while the mouse
 * keeps a fixed one. setLayout() must come before the first event, since _add() divides by the
 * stage's size in the window.
 */
#include "desktop/Fingers.h"

#include <utility>

namespace {

// Never clashes with a finger, whose ids are counted up from 1.
constexpr int MOUSE = 0;

// The middle of the pixel under the pointer.
Point pointerAt(int x, int y) {
    return {x + 0.5, y + 0.5};
}

} // namespace

void Fingers::setLayout(const Rect& window, const Rect& stage, Point stageSize) {
    _window = window;
    _stage = stage;
    _stageSize = stageSize;
}

void Fingers::handle(const SDL_Event& event) {
    // SDL mimics a mouse for each finger, and can mimic a finger for the mouse; neither copy counts.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A press while already down, or a release whose press was not counted, changes nothing
        // and is dropped.
        if (const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && down != _mouseDown) {
            _mouseDown = down;
            _add(MOUSE, down ? TouchPhase::Began : TouchPhase::Ended, pointerAt(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && _mouseDown)
            _add(MOUSE, TouchPhase::Moved, pointerAt(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            _handleFinger(event.tfinger);
        break;
    default: break;
    }
}

std::vector<Touch> Fingers::take() {
    return std::exchange(_touches, {});
}

void Fingers::_handleFinger(const SDL_TouchFingerEvent& event) {
    const std::pair key(event.touchId, event.fingerId);
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is 400.
    const Point inWindow{event.x * _window.width, event.y * _window.height};
    // Every press takes a new id, even if SDL uses the same finger number again.
    if (event.type == SDL_FINGERDOWN)
        return _add(_ids[key] = ++_lastId, TouchPhase::Began, inWindow);

    const auto finger = _ids.find(key);
    if (finger == _ids.end())
        return;
    _add(finger->second, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, inWindow);
    if (event.type == SDL_FINGERUP)
        _ids.erase(finger);
}

void Fingers::_add(int id, TouchPhase phase, Point inWindow) {
    // The newest place stands for the frame's earlier moves, so that a flick is measured over a whole frame.
    const auto latest = std::find_if(_touches.rbegin(), _touches.rend(), [id](const Touch& t) { return t.id == id; });
    // Only a move is replaced, so presses and lifts all survive: a press and two moves leave the
    // press and the second move. The odd iterator step turns the reverse position into a forward
    // one at the same element.
    if (latest != _touches.rend() && latest->phase == TouchPhase::Moved)
        _touches.erase(std::next(latest).base());

    // With the stage at x 100, 400 wide in the window and 800 in its own units, a pointer at 300.5
    // lands at 200.5 * 800 / 400 = 401.
    _touches.push_back({id,
                        phase,
                        {(inWindow.x - _stage.x) * _stageSize.x / _stage.width,
                         (inWindow.y - _stage.y) * _stageSize.y / _stage.height}});
}
