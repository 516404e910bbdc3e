#pragma once

#include "engine/tween/Scheduler.h"

class FlyingImage;
class LeftOvers;
class TextField;

// Counts the final score out before the player: first the battle's own, then the coins left, then the flags still
// standing, each flying in from its counter. The screen shakes while the number climbs. It ends on the final score,
// the one that the records keep.
class ScoreTally {
public:
    static constexpr int SHAKE = 3; // Pixels, up and down.

    // The flying images join the score's parent. `flags` may be null.
    ScoreTally(Scheduler& tweens, TextField& text, int battleScore, int finalScore, LeftOvers* coins, LeftOvers* flags);

    void start(Tween::Callback onFinished);
    // Once a frame, after the scheduler.
    void update(DisplayObject& screen);

private:
    void _countUp();
    void _shake(DisplayObject& screen);
    void _sendNextChunk(LeftOvers* counter);
    void _collect(FlyingImage& image);

    Scheduler& _tweens;
    TextField& _text;
    int _battleScore;
    int _finalScore;
    LeftOvers* _coins;
    LeftOvers* _flags;
    Tween::Callback _onFinished;

    int _displayedScore = 0;
    bool _countingUp = false;
    bool _vibrate = false;
    bool _vibrateDown = false;
};
