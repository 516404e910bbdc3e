#pragma once

#include "engine/core/Colour.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>

class DrawList;
class Sprite;
class Stage;
struct DrawState;

// Anything that stands on the stage. It is scaled and turned about its pivot, and its position says where that pivot
// lies in its parent. The parent owns it; once removed it gets no more events and every Handle to it is null, but its
// memory stays until the frame or touch that removed it has ended.
class DisplayObject : public EventDispatcher {
public:
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(Point position) { _position = position; }
    void setPosition(double x, double y) { _position = {x, y}; }

    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    // Half the unscaled width and height, cut to whole pixels.
    void centrePivot();

    // A negative scale mirrors.
    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { _scale.x = scale; }
    void setScaleY(double scale) { _scale.y = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }

    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }

    // Held within 0 to 1. A fully transparent object still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }

    // Added to every colour channel: -1 draws black, 1 white.
    double brightness() const { return _brightness; }
    void setBrightness(double brightness) { _brightness = brightness; }

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    // An untouchable object, and all that it holds, lets touches through to what lies beneath.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    // The object is drawn, and takes touches, only inside this box of its own coordinates.
    void setMask(std::optional<Rect> mask) { _mask = mask; }

    // The upright box around the object in its parent's coordinates, hidden children included.
    Rect bounds() const { return _boundsUnder(_transform()); }
    Rect localBounds() const { return _boundsUnder({}); }
    Rect stageBounds() const { return _boundsUnder(_transformToStage()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    // These scale the object to the size.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    Point localToGlobal(Point local) const { return _transformToStage().apply(local); }
    Point globalToLocal(Point global) const { return _transformToStage().undo(global); }

    Sprite* parent() const { return _parent; }
    // None until the object has been added, and after it has been removed.
    Stage* stage() const { return _stage; }
    // Ends the object's life and its children's. Removing it twice does no harm.
    void removeFromParent();

    // The topmost touchable object at a point of the parent's coordinates.
    DisplayObject* hitTest(Point inParent);
    void draw(DrawList& list, const DrawState& parentState) const;

protected:
    // The added-to-stage event: runs once, inside the call that brings the object onto the stage. Build here.
    virtual void _init() {}

    virtual Rect _boundsUnder(const Transform& transform) const = 0;
    virtual void _drawContent(DrawList& list, const DrawState& state) const = 0;
    virtual DisplayObject* _hitTestContent(Point local);

private:
    friend class Sprite;
    friend class Stage;

    virtual void _enterStage(Stage& stage);
    virtual void _leaveForGood();
    EventDispatcher* _bubbleTarget() const override;
    Transform _transform() const;
    Transform _transformToStage() const;

    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    Point _position;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    double _alpha = 1;
    double _brightness = 0;
    bool _visible = true;
    bool _touchable = true;
    std::optional<Rect> _mask;
};
