#include "support/whole/Monkey.h"

#include "support/Harness.h"
#include "widgets/CastleTopDropArea.h"
#include "widgets/PixelButton.h"

namespace {

// In frames.
constexpr int MOOD_LENGTH = 240;
constexpr int DRAWING_INTERVAL = 15;
constexpr int RESTS[] = {2, 10, 40};
constexpr int LONGEST_HOLDS[] = {1, 6, 30, 120};
// Without buttons a battle goes on unpaused; with little else, every panel is opened and shut in a rush.
constexpr int BUTTON_SHARES[] = {0, 15, 80};
// In pixels a frame.
constexpr double FASTEST_STEPS[] = {0, 0, 3, 40};
constexpr double OVERSHOOT = 20;

} // namespace

void Monkey::play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % MOOD_LENGTH == 0)
            _changeMood();
        for (int id = 0; id < std::ssize(_fingers); ++id) {
            if (!_fingers[id].down && _below(_rest) == 0)
                _press(id);
            if (_fingers[id].down)
                _fingers[id].framesLeft-- == 0 ? _lift(id) : _move(id);
        }
        _game.frames();
        if (frame % DRAWING_INTERVAL == 0)
            _game.stage().render(_picture, 1);
    }
    for (int id = 0; id < std::ssize(_fingers); ++id)
        if (_fingers[id].down)
            _lift(id);
}

void Monkey::_changeMood() {
    _rest = RESTS[_below(std::size(RESTS))];
    _buttonShare = BUTTON_SHARES[_below(std::size(BUTTON_SHARES))];
}

void Monkey::_press(int id) {
    const double fastest = FASTEST_STEPS[_below(std::size(FASTEST_STEPS))];
    _fingers[id] = {.down = true,
                    .framesLeft = _below(LONGEST_HOLDS[_below(std::size(LONGEST_HOLDS))]),
                    .at = _target(),
                    .step = _pointIn({-fastest, -fastest, 2 * fastest, 2 * fastest})};
    _game.touch(TouchPhase::Began, _fingers[id].at, id);
}

void Monkey::_move(int id) {
    Finger& finger = _fingers[id];
    finger.at = finger.at + finger.step;
    if (finger.step.length() > 0)
        _game.touch(TouchPhase::Moved, finger.at, id);
}

void Monkey::_lift(int id) {
    _fingers[id].down = false;
    _game.touch(TouchPhase::Ended, _fingers[id].at, id);
}

Point Monkey::_target() {
    if (_below(100) < _buttonShare)
        return _pointOnAny<PixelButton>();
    switch (_below(4)) {
    case 0: return _fingers[_below(_fingers.size())].at;
    case 1: return _pointOnAny<CastleTopDropArea>();
    case 2: return _pointOnAny<Sprite>();
    default: return _pointOnAny<Stage>();
    }
}

template <class T>
Point Monkey::_pointOnAny() {
    const std::vector<T*> objects = _game.all<T>();
    const DisplayObject* object = objects.empty() ? nullptr : objects[_below(objects.size())];
    if (object && object->parent())
        return _pointIn(object->stageBounds());
    const Rect& area = _game.stage().area();
    return _pointIn(Rect::between(-OVERSHOOT, -OVERSHOOT, area.width + OVERSHOOT, area.height + OVERSHOOT));
}

Point Monkey::_pointIn(const Rect& area) {
    return {area.x + area.width * _below(1000) / 1000, area.y + area.height * _below(1000) / 1000};
}
