#pragma once

#include "minigames/MiniGame_BaseClass.h"

class JourneyWorld;
class TravelStatus;

// The stagecoach journey from one castle to the next. The player keeps the goblins off the coach until the travel meter
// is full, and fails when they have put out all its lamps. It pays nothing.
class MiniGame_Travelling : public MiniGame_BaseClass {
public:
    // `vars` spells the difficulty, from 1 to 3.
    explicit MiniGame_Travelling(std::string_view vars);

private:
    void _build() override;
    void _play() override;
    void _onFadeIn() override;
    void _pause() override;
    void _unPause() override;

    void _addBlackBars();
    void _reached();
    void _end();
    void _addEndScreen();

    int _difficulty;
    // The frames for which the world runs on after the end.
    int _endDelayTimer;
    bool _minigameOver = false;
    bool _passed = false;
    JourneyWorld* _gameWorld = nullptr;
    TravelStatus* _travelStatus = nullptr;
};
