/*
 * Runs the displayed score through three stages, some by frame and some by callback. start()
 * arranges for update() to call _countUp() each frame up to the battle score; from there
 * _sendNextChunk() and the end of each flight call one another, through the coins and then the
 * flags. The callback given to start() comes last. Pending calls hold this object's address, so it
 * must stay put and alive until then.
 */
#include "panels/results/ScoreTally.h"

#include "data/Draws.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/TextField.h"
#include "panels/results/FlyingImage.h"
#include "services/Audio.h"

namespace {
constexpr double START_DELAY = 0.5; // Seconds, as are the two pauses.
constexpr double PAUSE_BEFORE_COINS = 0.5;
constexpr double PAUSE_BEFORE_FLAGS = 0.25;
constexpr int COUNT_UP_FRAMES = Global::STAGE_FPS;
constexpr IntPair FLIGHT{3, 6};   // Hundredths of a second.
constexpr Point TAKE_OFF{10, 10}; // From the counter's corner.
} // namespace

ScoreTally::ScoreTally(Scheduler& tweens, TextField& text, int battleScore, int finalScore, LeftOvers* coins,
                       LeftOvers* flags)
    : _tweens(tweens), _text(text), _battleScore(battleScore), _finalScore(finalScore), _coins(coins), _flags(flags) {}

void ScoreTally::start(Tween::Callback onFinished) {
    _onFinished = std::move(onFinished);
    _tweens.delayCall(START_DELAY, [this] { _countingUp = _vibrate = true; });
}

void ScoreTally::update(DisplayObject& screen) {
    if (_countingUp)
        _countUp();
    if (_vibrate)
        _shake(screen);
    _text.setText("Score: " + std::to_string(_displayedScore));
}

void ScoreTally::_countUp() {
    if (_displayedScore >= _battleScore) {
        _countingUp = _vibrate = false;
        _tweens.delayCall(PAUSE_BEFORE_COINS, [this] { _sendNextChunk(_coins); });
        return;
    }
    // If COUNT_UP_FRAMES were 60, a score of 1000 would climb by 16 to 992 and then jump to 1000,
    // while 90 would give a step of 1 and be shown at once.
    const int step = _battleScore / COUNT_UP_FRAMES;
    if (step > 1 && step <= _battleScore - _displayedScore) {
        _displayedScore += step;
    } else {
        _displayedScore = _battleScore;
        _vibrate = false;
    }
}

void ScoreTally::_shake(DisplayObject& screen) {
    // Starting from 0, the screen goes to -3, 0, 3, 0 and -3 again, turning round only at the
    // ends.
    screen.setY(screen.y() + (_vibrateDown ? SHAKE : -SHAKE));
    _vibrateDown = _vibrateDown ? screen.y() < SHAKE : screen.y() <= -SHAKE;
}

// A null counter counts as an empty one. Comparing with _coins tells which stage has ended, so the
// two counters must not be the same pointer.
void ScoreTally::_sendNextChunk(LeftOvers* counter) {
    const int chunk = counter ? counter->getChunk() : 0;
    _vibrate = chunk > 0;
    if (chunk == 0) {
        if (counter == _coins) {
            _tweens.delayCall(PAUSE_BEFORE_FLAGS, [this] { _sendNextChunk(_flags); });
        } else {
            // Chunks are brought to whole numbers one by one, so their sum may drift; the final
            // score is therefore set outright.
            _displayedScore = _finalScore;
            _onFinished();
        }
        return;
    }

    auto* image = _text.parent()->add<FlyingImage>(counter->kind(), chunk);
    image->setPosition(counter->position() + TAKE_OFF);
    const Point target = _text.bounds().centre();
    _tweens.tween(image, drawHundredths(FLIGHT))
        .moveTo(toInt(target.x), toInt(target.y))
        .onComplete([this, image, counter] {
            _collect(*image);
            _sendNextChunk(counter);
        });
}

void ScoreTally::_collect(FlyingImage& image) {
    const bool isCoin = image.imagetype() == LeftOvers::Kind::Coins;
    const double worth = isCoin ? Global::COIN_SCORE : Global::FLAG_SCORE;
    _displayedScore = toInt(_displayedScore + worth * image.value());
    Audio::playSFX(isCoin ? Audio::SFX_COINIMPACT : Audio::SFX_POP);
    image.removeFromParent();
}
