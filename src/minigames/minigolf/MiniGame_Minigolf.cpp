/*
 * Runs the hole as a loop between two children. The aiming ring sends a hit, which is passed on to
 * the course as a strike, and the course is then asked every frame whether the ball has stopped or
 * dropped. A stopped ball gets a new ring, and a dropped one ends the game. The strokes are
 * counted here and go to the end screen together with par.
 */
#include "minigames/minigolf/MiniGame_Minigolf.h"

#include "data/Events.h"
#include "minigames/minigolf/AimBall.h"
#include "minigames/minigolf/GolfCourse.h"
#include "minigames/minigolf/MinigolfEndScreen.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr int PAR = 4;
// In seconds.
constexpr double END_SCREEN_DELAY = 2;

constexpr int INFO_WIDTH = 300;
constexpr int INFO_HEIGHT = 20;
constexpr int INFO_MARGIN = 5;
constexpr Colour WITHIN_PAR = 0xCCCC55;
constexpr Colour OVER_PAR = 0xAA5555;

} // namespace

void MiniGame_Minigolf::_build() {
    _addScenery("bg-grass", "minigames/minigolf-garden");
    const Rect field{centredIn(Global::stageW(), INFO_WIDTH), Global::STAGEH - INFO_HEIGHT - INFO_MARGIN, INFO_WIDTH,
                     INFO_HEIGHT};
    _infoText = addLabel(*this, field, "", Global::ALAGARDOUTLINEDFONT);
    _showStrokes();
    _course = add<GolfCourse>();
    _addPauseButton();
    addEventListener(Global::EVENT_MINIGAME_MINIGOLF_HITBALL, this, &MiniGame_Minigolf::_onHitBall);

    Audio::changeMusic(Audio::MUSIC_TAVERNGAMES);
    _fadeIn();
    _enableAimBall();
    _controls.on();
}

void MiniGame_Minigolf::_play() {
    _course->update();
    // Both halves are needed: the ball stays AtRest for as long as the player takes to aim, and
    // without the second test each of those frames would add another ring.
    if (_course->ball() == GolfCourse::Ball::AtRest && !_aimBall)
        _enableAimBall();
    else if (_course->ball() == GolfCourse::Ball::Holed && !_minigameOver)
        _onBallDropped();
}

void MiniGame_Minigolf::_enableAimBall() {
    _aimBall = add<AimBall>();
    // The ball's position is measured from the course's corner, but the ring is a child of the
    // game, so the course's own position is added.
    _aimBall->setPosition(_course->position() + _course->ballPosition());
}

void MiniGame_Minigolf::_onHitBall(Event& event) {
    event.stopPropagation();
    // One finger may still have been pulling when another paused the game.
    if (_paused)
        return;
    const auto& hit = event.data<HitBallData>();
    _course->strike(hit.strikeAngle, hit.powerPercentage);
    ++_stroke;
    _showStrokes();
    Audio::playSFX(Audio::SFX_GOLFBALLHIT);
    _aimBall->removeFromParent();
}

void MiniGame_Minigolf::_showStrokes() {
    _infoText->setText("Strokes Taken: " + std::to_string(_stroke) + " - Par: " + std::to_string(PAR));
    // The fourth stroke still shows the colour for within par; the fifth changes it.
    _infoText->setColour(_stroke > PAR ? OVER_PAR : WITHIN_PAR);
}

void MiniGame_Minigolf::_onBallDropped() {
    _controls.off();
    // The course goes on reporting Holed, so without this flag every frame of the delay would
    // schedule one more end screen.
    _minigameOver = true;
    _tweens.delayCall(END_SCREEN_DELAY, [this] { _addEndScreen(); });
    Audio::playSFX(Audio::SFX_GOLFBALLDROP);
}

void MiniGame_Minigolf::_addEndScreen() {
    _showEndScreen(std::make_unique<MinigolfEndScreen>(_stroke, PAR),
                   [this](const MinigolfEndScreen& screen) { _leaveWith(screen.winnings()); });
    // This is called whatever the number of strokes, even when no coins were won.
    _awardMedal("MINIGAMEMINIGOLF");
}
