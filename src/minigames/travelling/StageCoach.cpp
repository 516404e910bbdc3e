/*
 * Draws the coach in layers, with body and wheels shaking on separate random timers, and keeps its
 * health as a row of lamps. Damage puts the lamps out from the right, and losing the last one
 * announces the coach's end.
 */
#include "minigames/travelling/StageCoach.h"

#include "data/Draws.h"
#include "data/EventNames.h"
#include "data/Tuning.h"
#include "engine/display/Clip.h"
#include "minigames/travelling/CoachLamp.h"

namespace {

// In frames.
constexpr IntPair JUMPTIMER{4, 10};
constexpr IntPair JUMPLENGTH{2, 3};

constexpr int LAMP_X = 23;
constexpr int LAMP_Y = 10;
constexpr int COACH_ROOF_LENGTH = 48;

constexpr int WHEEL_FRAMES = 2;
constexpr int WHEEL_FPS = Global::STAGE_FPS / 2;

} // namespace

void StageCoach::Jolt::wait() {
    _timer = drawBetween(JUMPTIMER);
}

// The length is lowered before it is tested, so a length of 2 shakes for one frame and 3 for two.
bool StageCoach::Jolt::advance() {
    if (--_timer <= 0) {
        wait();
        _length = drawBetween(JUMPLENGTH);
    }
    return _length > 0 && --_length > 0;
}

void StageCoach::_init() {
    _wheelsDark = add<Clip>("minigames/travelling-stagecoach-wheels-dark", 1, WHEEL_FRAMES, WHEEL_FPS);
    _stageCoachLayer = add<Sprite>();
    _stageCoachLayer->add<Image>("minigames/travelling-stagecoach");
    _wheels = add<Clip>("minigames/travelling-stagecoach-wheels", 1, WHEEL_FRAMES, WHEEL_FPS);

    // Three lamps stand 48 / 2 = 24 apart, at 23, 47 and 71; two stand at 23 and 71. A single lamp
    // would divide by zero.
    const int spacing = _maxHealth > 1 ? COACH_ROOF_LENGTH / (_maxHealth - 1) : 0;
    for (int i = 0; i < _maxHealth; ++i) {
        // The lamps belong to the body's layer and so dip with it.
        _lampList.push_back(_stageCoachLayer->add<CoachLamp>());
        _lampList.back()->setPosition(LAMP_X + i * spacing, LAMP_Y);
    }
    _coachJump.wait();
    _wheelJump.wait();
}

void StageCoach::main() {
    _stageCoachLayer->setY(_coachJump.advance() ? 1 : 0);
    const int wheelY = _wheelJump.advance() ? -1 : 0;
    for (Clip* wheels : {_wheelsDark, _wheels}) {
        wheels->setY(wheelY);
        wheels->advanceTime(Global::TIMEDELTA);
    }
}

void StageCoach::damageCoach() {
    if (_health <= 0)
        return;
    CoachLamp* lamp = _lampList[--_health];
    lamp->switchOn(false);
    // Stored before the event below, because the world reads it after the coach has been taken
    // away.
    _lastLampBlown = position() + lamp->position();
    if (_health == 0)
        dispatchEventWith(Global::EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED, BUBBLES);
}
