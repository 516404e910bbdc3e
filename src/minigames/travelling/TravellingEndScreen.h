#pragma once

#include "minigames/EndScreen.h"

// Tells whether the coach got through, and lets the player go on or set out again. It counts failed journeys, offers
// to skip one after the third, and gives the medal for arriving with every lamp lit.
class TravellingEndScreen : public EndScreen {
public:
    TravellingEndScreen(bool passed, int difficulty, int lampsBlown);

    // Restart or continue, once the screen has exited.
    std::string_view nextAction() const { return _nextAction; }

private:
    void _init() override;
    // True when the medal is still to be won.
    bool _settleMedal() const;
    std::string _message(bool medalMissed) const;
    void _addButtons(const Rect& box);
    void _pressRestart();
    void _pressContinue();

    bool _passed;
    int _difficulty;
    int _lampsBlown;
    std::string_view _nextAction;
};
