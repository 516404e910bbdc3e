#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"

#include <map>

// The root of everything shown. It sends the frame event, hands out touches, and takes those that nothing else does.
class Stage final : public Sprite {
public:
    Stage(int width, int height);
    ~Stage() override;

    const Rect& area() const { return _area; }
    void setColour(Colour colour) { _colour = colour; }

    void advanceFrame();
    void touch(const Touch& touch);
    // Where the newest touch of any finger was.
    std::optional<Point> lastTouch() const { return _lastTouch; }
    void render(DrawList& list, int pixelScale) const;

private:
    // The touched object and its ancestors: when it is removed under the finger, the nearest one left takes over.
    using Grip = std::vector<Handle<DisplayObject>>;

    Grip _gripAt(Point position);

    Rect _area;
    Colour _colour = 0;
    std::map<int, Grip> _fingers;
    std::optional<Point> _lastTouch;
};
