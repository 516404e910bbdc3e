/*
 * Repeats one cycle until the throws run out. The button draws the faces and hands them to the
 * tray, _play moves the tray along until the dice lie still, and the results screen follows. When
 * that has gone, the button returns or the total is paid out. _totalWinnings grows only at that
 * point, so each screen is given a total without its own prize.
 */
#include "minigames/dice/MiniGame_Dice.h"

#include "data/Maths.h"
#include "minigames/dice/DiceResultsScreen.h"
#include "minigames/dice/DiceTray.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr int BET = 1;

constexpr std::string_view INSTRUCTIONS = "You join the king's men for a game of dice\n"
                                          "As you enter the tavern you're hit with the sights\n"
                                          "smells and sounds of the joyful atmosphere.\n"
                                          "You grab a mug of ale and sit at the dice table\n\n"
                                          "Tap the green button to roll the dice\n"
                                          "Your score will be tallied up and you will\n"
                                          "be rewarded in gold according to your result";

} // namespace

void MiniGame_Dice::_build() {
    _addScenery("bg-purple", "minigames/dice-table");
    _tray = add<DiceTray>();

    _throwButton = _controls.add(addButton(*this, "button-green", "dice"), [this] { _throwDice(); });
    centreOnStage(*_throwButton);
    _addPauseButton();

    _fadeIn();
    _showInstructions(INSTRUCTIONS, INSTRUCTIONS_DELAY, [this] {
        Audio::changeMusic(Audio::MUSIC_TAVERNGAMES);
        _controls.on();
    });
}

void MiniGame_Dice::_play() {
    // Removing the dice makes this test false again, so the results of a throw are shown only
    // once.
    if (_tray->diceAreAtRest()) {
        _tray->removeAllDice();
        _showResults();
    }
    _tray->update();
}

void MiniGame_Dice::_throwDice() {
    // A second finger that was already down on the button still lifts off it.
    if (!_throwButton->visible())
        return;
    // The test above relies on this, so the button must stay hidden until the results have gone.
    _throwButton->setVisible(false);
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    Audio::playSFX(Audio::SFX_ROLLDICE);
    // Counted now, so that the results screen gets the number left after this throw.
    --_throwsRemaining;
    for (int& face : _results)
        face = Global::randomNumber(1, 6);
    _tray->throwDice(_results);
}

void MiniGame_Dice::_showResults() {
    // The screen does not cover the pause button while it slides.
    _controls.off();
    _showEndScreen(std::make_unique<DiceResultsScreen>(_results, BET, _totalWinnings, _throwsRemaining),
                   [this](const DiceResultsScreen& screen) { _onResultsGone(screen.winnings()); });
}

void MiniGame_Dice::_onResultsGone(int winnings) {
    _totalWinnings += winnings;
    if (_throwsRemaining > 0) {
        _throwButton->setVisible(true);
        return _controls.on();
    }
    // Reached after the last throw, and given whatever the total is.
    _awardMedal("MINIGAMEDICE");
    _payOut(_totalWinnings);
    _fadeOutAndExit();
}
