/*
 * Collects the changes described by the chain and applies them as time is added. The start values
 * are read at the first step after the delay, so earlier movements of the target count.
 */
#include "engine/tween/Tween.h"

namespace {
// Thirty sixtieths must make half a second, however their sum rounds.
constexpr double ROUNDING = 1e-9;
} // namespace

Tween& Tween::ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::delay(double seconds) {
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::onComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::_animate(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double end) {
    // Without a target nothing is stored, so _advance never reaches through a null one.
    if (_needsTarget)
        _properties.push_back({get, set, 0, end});
    return *this;
}

void Tween::_advance(double seconds) {
    _elapsed += seconds;
    if (_isOver() || _elapsed < ROUNDING)
        return;
    if (!_started) {
        _started = true;
        for (Property& property : _properties)
            property.start = (_target.get()->*property.get)();
    }

    // A sum of 0.4999999999 counts as 0.5. Progress is then exactly 1, which lands on the end
    // values and avoids dividing by a duration of zero.
    _over = _elapsed + ROUNDING >= _seconds;
    const double progress = _over ? 1 : eased(_ease, _elapsed / _seconds);
    for (const Property& property : _properties)
        (_target.get()->*property.set)(std::lerp(property.start, property.end, progress));
    if (_over && _onComplete)
        _onComplete();
}
