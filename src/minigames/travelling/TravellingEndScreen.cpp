/*
 * Builds the box shown at the end of a journey and records which way the player chose. The
 * constructor counts a failure, so the text and buttons made later already see the new number. The
 * medal is settled before anything is drawn, because the answer decides both the wording and the
 * size of the box. The chosen action is stored before the screen exits, so a listener to the exit
 * can read it.
 */
#include "minigames/travelling/TravellingEndScreen.h"

#include "data/MedalData.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "services/Audio.h"
#include "services/Medals.h"
#include "services/Settings.h"

namespace {

constexpr int FAILS_BEFORE_SKIP = 3;

// The box for plain congratulations. Any other is wider, and as high as its text needs.
constexpr int SMALL_WIDTH = 250;
constexpr int SMALL_HEIGHT = 100;
constexpr int WIDTH = 300;
constexpr int HEIGHT_BESIDES_TEXT = 70;
constexpr int TEXT_MARGIN = 5;
constexpr int RESTART_MARGIN = 7;

// Lays the text out in a throwaway field, as tall as the stage, to learn how high it becomes when
// wrapped to this width.
double heightOf(std::string_view text, int width) {
    return TextField(width, Global::STAGEH, text, Global::ALAGARDOUTLINEDFONT).textBounds().height;
}

} // namespace

TravellingEndScreen::TravellingEndScreen(bool passed, int difficulty, int lampsBlown)
    : _passed(passed), _difficulty(difficulty), _lampsBlown(lampsBlown) {
    if (!passed)
        Global::setTravellingFails(Global::travellingFails() + 1);
}

void TravellingEndScreen::_init() {
    const bool medalMissed = _settleMedal();
    const std::string message = _message(medalMissed);

    const bool small = _passed && !medalMissed;
    const int width = small ? SMALL_WIDTH : WIDTH;
    // The width has to be settled first, since the height of the wrapped text, and with it the
    // box, follows from it.
    const int textWidth = width - 2 * TEXT_MARGIN;
    const double textHeight = heightOf(message, textWidth);
    const Rect box = _addFrame(width, small ? SMALL_HEIGHT : toInt(textHeight) + HEIGHT_BESIDES_TEXT);
    _addMessage({box.x + TEXT_MARGIN, box.y + TEXT_MARGIN, textWidth, textHeight}, message);
    _addButtons(box);
}

// Awards the medal for a pass without a lost lamp. A medal already held gives false, so the
// message does not advertise it again; otherwise one lost lamp is enough for true, after a pass or
// a failure.
bool TravellingEndScreen::_settleMedal() const {
    const std::string medalId = "TRAVELLING" + std::to_string(_difficulty);
    const std::string group = Global::medalGroupOf(Global::MODE_CAMPAIGN, Settings::chapterID());
    if (Medals::hasMedalBeenAwarded(Global::getMedalKey(group, medalId)))
        return false;
    if (_passed && _lampsBlown == 0)
        Medals::awardStaticMedal(Global::MODE_CAMPAIGN, medalId);
    return _lampsBlown > 0;
}

std::string TravellingEndScreen::_message(bool medalMissed) const {
    const int fails = Global::travellingFails();
    std::string text;
    if (_passed) {
        text = "Well done! You made it\nto the next kingdom";
        if (medalMissed)
            text += "\n\nFancy trying again\nwithout taking a single hit?\nThere's an achievement in it for you";
    } else if (fails >= FAILS_BEFORE_SKIP) {
        text = "You've failed " + std::to_string(fails) + " times.\nYou can either skip this or try again.";
        if (medalMissed)
            text += "\n\nNote, there's an achievement to be gained from completing this\nwithout taking a single hit";
    } else {
        text = "The goblins prevented you reaching the next kingdom! Please try again";
        // Three failures or more took the branch above and this one is already counted, so what is
        // left is one or two.
        text += fails == 1 ? "\n\nNote: You've failed once" : "\n\nNote You've failed twice";
    }
    return text;
}

void TravellingEndScreen::_addButtons(const Rect& box) {
    PixelButton* restart = _addFootButton(box, "restart", [this] { _pressRestart(); });
    // Early failures offer restart alone, where _addFootButton put it. Otherwise it moves to the
    // left to make room for a second button by the right edge.
    if (!_passed && Global::travellingFails() < FAILS_BEFORE_SKIP)
        return;
    restart->setX(box.x + RESTART_MARGIN);
    PixelButton* onward = _addFootButton(box, _passed ? "continue" : "skip", [this] { _pressContinue(); });
    onward->setX(box.right() - BUTTON_MARGIN - onward->imgWidth());
}

void TravellingEndScreen::_pressRestart() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    const auto restart = [this] { _nextAction = Global::NEXTACTION_RESTART; };
    // After a pass the action is stored only on a yes, and _confirmExit then ends the screen
    // itself. After a failure both happen at once, below.
    if (_passed)
        return _confirmExit("Are you sure you wish to try again?", restart, false);
    restart();
    _exit();
}

void TravellingEndScreen::_pressContinue() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    // Continuing and skipping both clear the count. A restart keeps it, which is how failures add
    // up to the offer to skip.
    Global::setTravellingFails(0);
    _nextAction = Global::NEXTACTION_CONTINUE;
    _exit();
}
