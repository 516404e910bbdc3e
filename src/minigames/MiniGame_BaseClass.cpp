/*
 * Runs the common course of a minigame. _init hooks _main to the stage's frames and lets the game
 * build itself; from then on each frame plays, unless paused, and advances `_tweens`. Fades,
 * instructions and panels all share that scheduler, so emptying it touches every one of them. The
 * way out saves progress first, then fades to black and sends the exit event.
 */
#include "minigames/MiniGame_BaseClass.h"

#include "engine/display/Stage.h"
#include "minigames/Instructions.h"
#include "minigames/PauseScreen.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"
#include "widgets/RepeatingBackground.h"

namespace {
constexpr int INSTRUCTIONS_WIDTH = 400;
constexpr Point PAUSE_BUTTON_CORNER{4, 4};
} // namespace

// Only fades the music; the object itself lives on.
void MiniGame_BaseClass::destroy() {
    Audio::fadeMusic();
}

void MiniGame_BaseClass::_init() {
    stage()->addEventListener(Event::ENTER_FRAME, this, &MiniGame_BaseClass::_main);
    _build();
}

void MiniGame_BaseClass::_main() {
    if (!_paused)
        _play();
    // Runs during a pause too, because the pause screen is opened by `_panels`, which works on
    // this scheduler.
    _tweens.advanceTime(Global::TIMEDELTA);
}

void MiniGame_BaseClass::_addScenery(std::string_view background, std::string_view picture) {
    add<RepeatingBackground>(background);
    centreOnStage(*add<Image>(picture));
}

void MiniGame_BaseClass::_fadeIn() {
    fadeFromBlack(*this, _tweens, Global::SPEED_NORMAL, [this] { _onFadeIn(); });
    // The constructor hid the game. It is shown only after the fade has been set up, so the scene
    // does not flash up before it.
    setVisible(true);
}

void MiniGame_BaseClass::_fadeOutAndExit() {
    // Saved before the fade, so quitting during it does not lose the step. A game to be replayed
    // leaves the load point alone.
    if (_nextAction == Global::NEXTACTION_CONTINUE) {
        Settings::setLoadPoint(Global::SECTION_PRECUTSCENE);
        Settings::saveGame();
    }
    fadeToBlack(*this, _tweens, Global::SPEED_NORMAL,
                [this] { dispatchEventWith(Global::EVENT_EXIT_MINIGAME, BUBBLES); });
}

void MiniGame_BaseClass::_showInstructions(std::string_view text, double delay, Tween::Callback onGone) {
    auto* panel = add<Instructions>(text, INSTRUCTIONS_WIDTH);
    _tweens.tween(panel, Global::SPEED_NORMAL)
        .y(centredIn(Global::STAGEH, panel->height()))
        .ease(Ease::OutElastic)
        .delay(delay);
    Audio::playSFX(Audio::SFX_SLIDEIN);

    panel->addEventListener(Global::EVENT_EXIT_INSTRUCTIONS, this, [=, this] {
        // The card may be closed while still rising; two tweens would then pull its y in different
        // directions.
        _tweens.remove(panel);
        _tweens.tween(panel, Global::SPEED_SUPERFAST).y(-panel->height()).onComplete([=, this] {
            // Comes before `onGone`, so that tweens started there survive. It may drop the very
            // tween that is calling, since the scheduler runs from copies.
            _tweens.purge();
            panel->removeFromParent();
            onGone();
        });
        Audio::playSFX(Audio::SFX_SLIDEOUT);
    });
}

void MiniGame_BaseClass::_addPauseButton() {
    PixelButton* button = addButton(*this, "button", "pause");
    button->setPosition(PAUSE_BUTTON_CORNER);
    _controls.add(button, [this] { _addPauseScreen(); });
}

void MiniGame_BaseClass::_pause() {
    _paused = true;
    _controls.off();
}

void MiniGame_BaseClass::_unPause() {
    _controls.on();
    _paused = false;
}

void MiniGame_BaseClass::_addPauseScreen() {
    _pause();
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    _panels.open(std::make_unique<PauseScreen>(), Global::EVENT_EXIT_MENU, {}, [this] { _unPause(); });
}

void MiniGame_BaseClass::_payOut(int coins) {
    Settings::setPreCoins(coins);
    Settings::saveGame();
}

void MiniGame_BaseClass::_leaveWith(int winnings) {
    // With nothing won, the coins stored earlier stay as they are.
    if (winnings > 0)
        _payOut(winnings);
    _fadeOutAndExit();
}

void MiniGame_BaseClass::_awardMedal(std::string_view medalId) {
    Medals::awardStaticMedal(Global::MODE_CAMPAIGN, medalId);
}
