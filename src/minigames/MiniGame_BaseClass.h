#pragma once

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "widgets/Controls.h"
#include "widgets/PanelHost.h"

// What the five diversions between battles share: a clock that runs on through a pause, the fades at either end, the
// instructions, the pause button and the way out. A game ends by sending EVENT_EXIT_MINIGAME.
class MiniGame_BaseClass : public Sprite {
public:
    // Continue, unless the game wants to be played again.
    std::string_view nextAction() const { return _nextAction; }
    void destroy();

protected:
    // The seconds for which a tavern game lets its table be seen before the instructions rise.
    static constexpr double INSTRUCTIONS_DELAY = 1;

    MiniGame_BaseClass() { setVisible(false); }

    // Builds the scene and calls _fadeIn.
    virtual void _build() = 0;
    // One frame of play; not called during a pause.
    virtual void _play() {}
    // One frame, paused or not: plays, then advances `_tweens`.
    virtual void _main();

    // A tiled background, and over its middle a picture of the place.
    void _addScenery(std::string_view background, std::string_view picture);

    void _fadeIn();
    virtual void _onFadeIn() {}
    // Unless the game is to be played again, the campaign is saved as having passed it.
    void _fadeOutAndExit();

    // Raises the panel after `delay` seconds. When it has been closed and has left, `_tweens` is emptied of everything
    // pending and `onGone` runs.
    void _showInstructions(std::string_view text, double delay, Tween::Callback onGone);

    // In the top left corner, as one of `_controls`. It pauses, shows the pause screen and unpauses.
    void _addPauseButton();
    // These set `_paused` and switch `_controls`. An override calls them.
    virtual void _pause();
    virtual void _unPause();

    // Springs an end screen up and drops it when it exits. `onClosed` takes the screen, or nothing.
    template <class Screen, class OnClosed>
    void _showEndScreen(std::unique_ptr<Screen> screen, OnClosed onClosed, PanelStyle style = {}) {
        _panels.open(std::move(screen), Global::EVENT_EXIT_MENU, style, std::move(onClosed));
    }
    // Makes these the coins with which the next battle starts, and saves.
    static void _payOut(int coins);
    // Pays out if anything was won, and fades out.
    void _leaveWith(int winnings);
    static void _awardMedal(std::string_view medalId);

    Scheduler _tweens{this};
    Controls _controls;
    bool _paused = false;
    std::string_view _nextAction = Global::NEXTACTION_CONTINUE;

private:
    void _init() final;
    void _addPauseScreen();

    PanelHost _panels{*this, _tweens};
};
