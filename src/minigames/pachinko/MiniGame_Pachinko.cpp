/*
 * Deals shuffled prizes to the slots, lets the player drop one rock at a time and adds up the
 * coins. A touch in the drop zone hands a rock to the board and hides the zone. The board reports
 * the rock's end through the callback given to it in the build step, which scores it if it reached
 * a slot. Then either the zone comes back or the end screen is scheduled.
 */
#include "minigames/pachinko/MiniGame_Pachinko.h"

#include "data/Maths.h"
#include "minigames/pachinko/PachinkoBoard.h"
#include "minigames/pachinko/PachinkoEndScreen.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/CastleTopDropArea.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {

constexpr int DROP_WIDTH = 376;
constexpr int DROP_HEIGHT = 75;
constexpr int DROP_Y = 10;
constexpr double DIMMED = 0.5;

constexpr Rect INSTRUCTIONS_FIELD{0, 15, DROP_WIDTH, 40};
constexpr Colour INSTRUCTIONS_COLOUR = 0x55FF55;
constexpr int NUMBER_HEIGHT = 30;
// Of a prize's field above its hit box.
constexpr int PRIZE_RISE = 20;
constexpr Colour PRIZE_COLOUR = 0xAAAA00;
constexpr int TOTAL_WIDTH = 60;
constexpr int TOTAL_MARGIN = 2;
constexpr Colour TOTAL_COLOUR = 0xFFFF00;

constexpr int STARS_PER_PRIZE = 25;
// In seconds.
constexpr double END_SCREEN_DELAY = 2;

} // namespace

void MiniGame_Pachinko::_build() {
    // Each number from 1 to 7 is dealt once, so the shuffle changes where the prizes lie but not
    // what they are. Five rocks can win 35 coins at most.
    for (int prize = 1; prize <= PachinkoBoard::SLOTS; ++prize)
        _prizeList.push_back(prize);
    Global::shuffleIntVector(_prizeList);

    _addScenery("bg-brown", "minigames/pachinko-cellar");
    // The board calls this from inside its own update, while it is handling the rock's removal.
    _board = add<PachinkoBoard>([this](std::optional<int> slot) { _onRockGone(slot); });
    _buildDropZone();
    auto* starLayer = add<Sprite>();
    // The layer lies above the drop zone, and must let touches through to it.
    starLayer->setTouchable(false);
    _stars.emplace(*starLayer);
    _addPauseButton();
    _addNumbers();

    _fadeIn();
    _controls.on();
    Audio::changeMusic(Audio::MUSIC_TAVERNGAMES);
}

void MiniGame_Pachinko::_buildDropZone() {
    _dropZone = add<Sprite>();
    _dropZone->setPosition(centredIn(Global::stageW(), DROP_WIDTH), DROP_Y);
    _dropZone->setAlpha(DIMMED);
    _dropZone->addEventListener(Event::TOUCH, this, &MiniGame_Pachinko::_onTouch);
    _dropZone->add<CastleTopDropArea>(DROP_WIDTH, DROP_HEIGHT);

    _instructionsText = addLabel(*_dropZone, INSTRUCTIONS_FIELD, "", Global::ALAGARDOUTLINEDFONT, INSTRUCTIONS_COLOUR);
    _showRocksLeft();
}

void MiniGame_Pachinko::_addNumbers() {
    constexpr std::string_view font = Global::EIGHTBITLIMITSHADOWEDFONT;
    for (int slot = 0; slot < PachinkoBoard::SLOTS; ++slot) {
        // The board is never moved from this sprite's origin, so its boxes serve here without
        // conversion.
        const Rect box = _board->hitBox(slot);
        addLabel(*this, {box.x, box.y - PRIZE_RISE, box.width, NUMBER_HEIGHT}, std::to_string(_prizeList[slot]), font,
                 PRIZE_COLOUR);
    }
    _totalText =
        addLabel(*this, {Global::stageW() - TOTAL_WIDTH - TOTAL_MARGIN, TOTAL_MARGIN, TOTAL_WIDTH, NUMBER_HEIGHT}, "0",
                 font, TOTAL_COLOUR);
    _totalText->setAlign(HAlign::Right);
}

void MiniGame_Pachinko::_play() {
    _board->update();
}

void MiniGame_Pachinko::_main() {
    MiniGame_BaseClass::_main();
    _stars->update();
}

void MiniGame_Pachinko::_onTouch(const Touch& touch) {
    // The board keeps hold of a single rock, so a second must not be dropped while one is falling.
    // The zone is tested in stage coordinates, the rock is placed in the board's.
    const bool mayDrop = !_paused && !_board->hasRock() && _dropZone->stageBounds().contains(touch.position);
    const bool lifted = touch.phase == TouchPhase::Ended;
    // The box is bright only while a finger rests inside it. Sliding out dims it again, and
    // lifting the finger out there drops nothing.
    _dropZone->setAlpha(mayDrop && !lifted ? 1 : DIMMED);
    if (mayDrop && lifted) {
        _board->dropRock(touch.locationIn(*_board));
        _dropZone->setVisible(false);
    }
}

// A rock that got stuck is given back.
void MiniGame_Pachinko::_onRockGone(std::optional<int> slot) {
    if (slot)
        _score(*slot);
    // Only a scored rock lowers the count, so after a stuck one this is always true and the player
    // drops again. The code below is reached when the fifth rock has scored.
    if (_noOfRocks > 0)
        return _dropZone->setVisible(true);
    _pause();
    _tweens.delayCall(END_SCREEN_DELAY, [this] { _addPachinkoEndScreen(); });
}

void MiniGame_Pachinko::_score(int slot) {
    _total += _prizeList[slot];
    _totalText->setText(std::to_string(_total));
    --_noOfRocks;
    _showRocksLeft();

    Audio::playSFX(Audio::SFX_FIREWORKROCKET);
    const Rect box = _board->hitBox(slot);
    // The stars fill a square that stands on the hit box and is as wide as it: 30 by 30 pixels.
    _stars->burst(SimpleParticle::STAR, STARS_PER_PRIZE, {box.x, box.y - box.width, box.width, box.width});
    flashWhite(*this, _tweens, Global::SPEED_FAST);
}

void MiniGame_Pachinko::_showRocksLeft() {
    _instructionsText->setText("Touch anywhere in green box to drop rock\nYou have " + std::to_string(_noOfRocks) +
                               " rocks left");
}

void MiniGame_Pachinko::_addPachinkoEndScreen() {
    // No rock is left by now, so the total shown and the total paid out are the same.
    _showEndScreen(std::make_unique<PachinkoEndScreen>(_total), [this] { _leaveWith(_total); });
    _awardMedal("MINIGAMEPACHINKO");
}
