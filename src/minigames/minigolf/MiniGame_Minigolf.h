#pragma once

#include "minigames/MiniGame_BaseClass.h"

class AimBall;
class GolfCourse;
class TextField;

// One hole of minigolf, with as many strokes as it takes. Par or better wins a prize.
class MiniGame_Minigolf : public MiniGame_BaseClass {
private:
    void _build() override;
    void _play() override;
    void _enableAimBall();
    void _onHitBall(Event& event);
    void _showStrokes();
    void _onBallDropped();
    void _addEndScreen();

    GolfCourse* _course = nullptr;
    TextField* _infoText = nullptr;
    // There is one only while the ball lies still.
    Handle<AimBall> _aimBall;
    int _stroke = 0;
    bool _minigameOver = false;
};
