#pragma once

#include "engine/display/Sprite.h"

struct Touch;

// A window onto something taller than itself, which one finger drags up and down and can fling. The owner fills
// content(), says how far it may travel, and calls update() once a frame. Its controls start off.
class ScrollList : public Sprite {
public:
    // The stretch of a drag that gives a fling its speed: the last move, or the way from there to the lift.
    enum class Fling { FromLastMove, FromLift };

    // `window` is in the list's own coordinates, which the content shares until it is scrolled.
    ScrollList(const Rect& window, Fling fling);

    Sprite& content() { return *_content; }
    // How many pixels the content may move up. With none, the list stands still.
    void setTravel(double pixels) { _travel = std::max(pixels, 0.0); }
    // Drags begin only strictly between these two y, rather than anywhere in the window.
    void setDragBand(double top, double bottom);

    bool canScroll() const { return _travel > 0; }
    // From 0 at the top to the travel at the bottom.
    double scrolled() const { return -_content->y(); }
    // The same as a share, from 0 to 1.
    double progress() const { return canScroll() ? scrolled() / _travel : 0; }
    // The latest touch has strayed from where it began, even if the list could not follow: its lift is no tap.
    bool wasDragged() const { return _dragged; }

    void enableControls();
    // A fling under way runs on.
    void disableControls();
    void update();

private:
    void _onTouch(const Touch& touch);
    void _moveBy(double pixels);

    Sprite* _content = nullptr;
    Fling _fling;
    double _travel = 0;
    double _bandTop = -INFINITY;
    double _bandBottom = INFINITY;

    std::optional<int> _finger;
    Point _touchDown;
    bool _moved = false;
    bool _dragged = false;
    int _lastY = 0;
    int _lastMove = 0;
    // Pixels a frame; negative is upward.
    double _speed = 0;
};
