/*
 * Runs a battle frame by frame and turns the moves that the tactics choose into touches. Time goes
 * by in `_pass`, which also looks at the screen and advances the clock, so sight, clock and game
 * keep in step even in the middle of a gesture. Each touch sets the earliest time for the next
 * one. Errors of aim and timing come from the shared dice, so the order of the draws decides how a
 * battle goes.
 */
#include "support/player/Sitting.h"

#include "battle/Game.h"
#include "battle/Overlays.h"
#include "battle/field/Battlefield.h"
#include "support/Harness.h"

namespace {

constexpr int READING_FRAMES = 60;
// It makes up its mind afresh this often, in frames.
constexpr int THOUGHT = 3;
// In pixels a frame, and in frames.
constexpr double SWIPE_SPEED = 14;
constexpr int LONGEST_SWIPE = 20;
// The dots of an archer's line let it take out this much of its error.
constexpr double GUIDED_ERROR = 0.5;

} // namespace

Sitting::Sitting(Harness& harness, const Game& game, const Skill& skill, std::mt19937_64& dice)
    : _harness(harness), _game(game), _skill(skill), _dice(dice), _sight(skill.reaction), _tactics(skill) {
    _sight.look(game);
}

// The limit is tested between moves, so a gesture under way may run a little past it. A tap may
// take no frame at all, but it puts the next touch in the future, and the next round then lets a
// frame go by.
BattleReport Sitting::play(int limitSeconds) {
    while (!_game.overlays().gameOverMenu() && _now < limitSeconds * Global::STAGE_FPS) {
        if (_game.overlays().tutorial())
            _closeTutorial();
        else if (_skill.fights && _game.controlsOn() && _now >= _nextTouchAt)
            _make(_tactics.choose(_sight.seen(), _now));
        else
            _pass();
    }
    return {.won = _game.levelPassed(),
            .ended = _game.gameOver(),
            .flagsLost = _game.field().flags.countLost(),
            .seconds = _game.secondsElapsed(),
            .longestLull = _longestLull / Global::STAGE_FPS};
}

void Sitting::_pass(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _harness.frames();
        _sight.look(_game);
        ++_now;
        // An empty glimpse counts as quiet too. Since this goes by what the player has seen, a
        // lull begins and ends a reaction time late.
        const bool quiet = std::ranges::all_of(_sight.seen().figures, &Figure::dead);
        _lull = quiet && !_game.paused() && !_game.gameOver() ? _lull + 1 : 0;
        _longestLull = std::max(_longestLull, _lull);
    }
}

void Sitting::_closeTutorial() {
    _pass(READING_FRAMES);
    if (const DisplayObject* button = _harness.find("button-x"))
        _harness.tap(*button);
    _pass(_skill.touchInterval);
}

void Sitting::_make(const Move& move) {
    if (move.kind == Move::Kind::Wait)
        return _pass(THOUGHT);
    // The spot was chosen before this delay and is not corrected after it, so a late tap on a
    // moving target falls behind. With a lateness of 6, a wobble of -1.5 costs 9 frames.
    if (move.kind == Move::Kind::Tap)
        _pass(toInt(std::abs(_wobble()) * _skill.lateness));
    // Counted from the start of the touch, before a gesture uses up frames. The ordinary player
    // facing four living goblins waits 36 + 3 * 4 = 48 frames.
    const auto crowd = std::ranges::count(_sight.seen().figures, false, &Figure::dead);
    _nextTouchAt = _now + _skill.touchInterval + _skill.fluster * static_cast<int>(crowd);
    if (move.kind == Move::Kind::Sweep)
        return _sweep(move.at);

    // One wobble scales the whole lead, so this error lies along the target's path: a lead of 40
    // pixels, an error of 0.3 and a wobble of 1 overshoot by 12.
    const Point misjudged = move.at + move.lead * (_skill.leadError * _wobble());
    const Point at = _unsteady(misjudged, _skill.fingerError);
    if (move.kind == Move::Kind::Draw)
        _draw(at, move);
    else if (move.kind == Move::Kind::Swipe)
        _swipe(at);
    else
        _harness.tap(at);
    _tactics.remember(move, _now);
    // It has to see what it has done before it does more.
    _nextTouchAt = std::max(_nextTouchAt, _now + _skill.reaction + 1);
}

void Sitting::_swipe(Point finger) {
    _harness.touch(TouchPhase::Began, finger);
    // A copy, because every pass drops the glimpse that `seen` refers to. All the balls are
    // therefore led from this one glimpse, and they share the limit of 20 frames.
    const std::vector<Mover> balls = _sight.seen().electricBalls;
    int frames = 0;
    for (const Mover& ball : balls) {
        for (bool reached = false; !reached && frames < LONGEST_SWIPE; ++frames) {
            _pass();
            reached = _slide(finger, Aim::ahead(ball, _skill.reaction + frames), SWIPE_SPEED);
        }
    }
    _harness.touch(TouchPhase::Ended, finger);
}

void Sitting::_draw(Point finger, const Move& move) {
    _harness.touch(TouchPhase::Began, finger);
    _pass(_skill.drawTime);
    // Letting go on the archer calls the shot off.
    if (const Figure* target = _sight.seen().find(move.target); target && !target->dead) {
        // Looked up afresh after the draw, since the target has moved meanwhile. The pull is
        // measured from the archer and not from where the finger first landed.
        finger = _unsteady(Aim::pull(move.at, *target, _skill.reaction), _skill.fingerError * GUIDED_ERROR);
        _harness.touch(TouchPhase::Moved, finger);
    }
    _harness.touch(TouchPhase::Ended, finger);
}

void Sitting::_sweep(Point from) {
    Point finger = _unsteady(from, _skill.fingerError);
    _harness.touch(TouchPhase::Began, finger);
    // Heads for the pickup nearest to the finger, chosen anew each frame. Until the next touch is
    // due the finger stays down without asking the tactics; after that, anything they prefer to
    // sweeping lifts it.
    do {
        _pass();
        if (const auto pickup = nearestPickup(_sight.seen(), finger))
            _slide(finger, *pickup, _skill.sweepSpeed);
    } while (_game.controlsOn() &&
             (_now < _nextTouchAt || _tactics.choose(_sight.seen(), _now).kind == Move::Kind::Sweep));
    _harness.touch(TouchPhase::Ended, finger);
    _nextTouchAt = std::max(_nextTouchAt, _now + _skill.reaction);
}

// The last step is shortened to land exactly: 20 pixels at a speed of 14 take a step of 14 and one
// of 6.
bool Sitting::_slide(Point& finger, Point towards, double speed) {
    const Point way = towards - finger;
    finger = finger + way.withLength(std::min(way.length(), speed));
    _harness.touch(TouchPhase::Moved, finger);
    return way.length() <= speed;
}

Point Sitting::_unsteady(Point at, double error) {
    const double x = _wobble();
    return at + Point{x, _wobble()} * error;
}

double Sitting::_wobble() {
    // By hand, since the library's distributions differ from one compiler to the next.
    double sum = 0;
    // The 64 random bits are scaled to between -1 and 1, which has a variance of 1/3. Three of
    // them add up to a variance of 1, and never stray beyond 3 either way.
    for (int i = 0; i < 3; ++i)
        sum += std::ldexp(static_cast<double>(_dice()), -63) - 1;
    return sum;
}
