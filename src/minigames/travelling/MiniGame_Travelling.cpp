/*
 * Runs the journey from the fade-in, through the instructions and the chase, to the end screen.
 * There are two ways to the end: the meter fills, which counts as a pass, or the coach is
 * destroyed, which does not. Whichever comes first decides, and the world then runs on for a short
 * while before the result is shown.
 */
#include "minigames/travelling/MiniGame_Travelling.h"

#include "data/Texts.h"
#include "engine/core/Numbers.h"
#include "minigames/travelling/Journey.h"
#include "minigames/travelling/JourneyWorld.h"
#include "minigames/travelling/TravelStatus.h"
#include "minigames/travelling/TravellingEndScreen.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr int END_DELAY = 3 * Global::STAGE_FPS;

constexpr int BLACKBAR_HEIGHT = 80;
// How much of each bar lies off the stage.
constexpr int BLACKBAR_OVERHANG = 5;
constexpr Colour BLACKBAR_COLOUR = 0x111111;

} // namespace

// A text that holds no number gives 0, which plays the first route.
MiniGame_Travelling::MiniGame_Travelling(std::string_view vars)
    : _difficulty(toInt(Global::readNumber(vars).value_or(0))), _endDelayTimer(END_DELAY) {}

void MiniGame_Travelling::_build() {
    const Journey::Route& route = Journey::route(_difficulty);
    _gameWorld = add<JourneyWorld>(route, _tweens);
    _gameWorld->addEventListener(Global::EVENT_MINIGAME_TRAVELLING_COACH_DESTROYED, this, &MiniGame_Travelling::_end);

    _travelStatus = add<TravelStatus>(route.distance);
    centreAcrossStage(*_travelStatus);
    _travelStatus->setY(BLACKBAR_HEIGHT);
    _travelStatus->addEventListener(Global::TRAVELLINGSTATUS_REACHED, this, &MiniGame_Travelling::_reached);

    _addBlackBars();
    _addPauseButton();
    _fadeIn();
}

// Each bar is 80 high with 5 off the stage, so 75 of it shows. They are added after the world and
// cover its edges.
void MiniGame_Travelling::_addBlackBars() {
    for (const int y : {-BLACKBAR_OVERHANG, Global::STAGEH - BLACKBAR_HEIGHT + BLACKBAR_OVERHANG})
        addQuad(*this, {-BLACKBAR_OVERHANG, y, Global::stageW() + 2 * BLACKBAR_OVERHANG, BLACKBAR_HEIGHT},
                BLACKBAR_COLOUR);
}

// The world stands still behind the instructions. The travel button is connected to the horses
// only once they are closed.
void MiniGame_Travelling::_onFadeIn() {
    _pause();
    _showInstructions(Journey::instructions(_difficulty), 0, [this] {
        Audio::changeMusic(Audio::MUSIC_STAGECOACHSABOTAGE);
        _travelStatus->addEventListener(Global::EVENT_TRAVELSTATUS_TOUCH, _gameWorld, &JourneyWorld::boostSpeed);
        _unPause();
    });
}

void MiniGame_Travelling::_pause() {
    MiniGame_BaseClass::_pause();
    _gameWorld->disableControls();
    _travelStatus->disableControls();
}

void MiniGame_Travelling::_unPause() {
    _gameWorld->enableControls();
    _travelStatus->enableControls();
    MiniGame_BaseClass::_unPause();
}

void MiniGame_Travelling::_play() {
    // The timer counts only after the end, and it equals zero in a single frame, so the end screen
    // is added once.
    if (_minigameOver && --_endDelayTimer == 0)
        _addEndScreen();
    _gameWorld->update();
    _travelStatus->main();
}

void MiniGame_Travelling::_reached() {
    // The meter is still run after a wreck, and filling up then must not turn the loss into a
    // pass.
    if (_minigameOver)
        return;
    _passed = true;
    _gameWorld->endChase();
    _end();
}

// The weapons need no switching off here, as both ways to the end have the world remove them.
void MiniGame_Travelling::_end() {
    _minigameOver = true;
    _controls.off();
    _travelStatus->disableControls();
}

void MiniGame_Travelling::_addEndScreen() {
    // The world is no longer needed in motion, but it must still exist to tell how many lamps were
    // lost.
    _pause();
    _showEndScreen(std::make_unique<TravellingEndScreen>(_passed, _difficulty, _gameWorld->lampsBlown()),
                   [this](const TravellingEndScreen& screen) {
                       _nextAction = screen.nextAction();
                       _fadeOutAndExit();
                   });
}
