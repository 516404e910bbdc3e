#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/tween/Ease.h"

// A change of some of a display object's properties over a time, from the values that they have when the delay is
// over. It ends silently with its target. Describe it in one chain:
//
//     _tweens.tween(panel, 0.5).y(0).ease(Ease::OutElastic).onComplete([this] { _addControls(); });
class Tween {
public:
    using Callback = std::function<void()>;

    // Without a target it only calls back.
    Tween(DisplayObject* target, double seconds) : _target(target), _needsTarget(target), _seconds(seconds) {}

    Tween& x(double end) { return _animate(&DisplayObject::x, &DisplayObject::setX, end); }
    Tween& y(double end) { return _animate(&DisplayObject::y, &DisplayObject::setY, end); }
    Tween& moveTo(double endX, double endY) { return x(endX).y(endY); }
    Tween& alpha(double end) { return _animate(&DisplayObject::alpha, &DisplayObject::setAlpha, end); }
    Tween& rotation(double end) { return _animate(&DisplayObject::rotation, &DisplayObject::setRotation, end); }
    Tween& scaleX(double end) { return _animate(&DisplayObject::scaleX, &DisplayObject::setScaleX, end); }
    Tween& scaleY(double end) { return _animate(&DisplayObject::scaleY, &DisplayObject::setScaleY, end); }
    Tween& scale(double end) { return scaleX(end).scaleY(end); }

    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    Tween& onComplete(Callback callback);

private:
    friend class Scheduler;

    struct Property {
        double (DisplayObject::*get)() const;
        void (DisplayObject::*set)(double);
        double start;
        double end;
    };

    Tween& _animate(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double end);
    void _advance(double seconds);
    bool _isOver() const { return _over || (_needsTarget && !_target); }

    Handle<DisplayObject> _target;
    bool _needsTarget;
    double _seconds;
    // Negative during the delay.
    double _elapsed = 0;
    Ease _ease = Ease::Linear;
    std::vector<Property> _properties;
    Callback _onComplete;
    bool _started = false;
    bool _over = false;
};
