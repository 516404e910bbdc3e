/*
 * Works out a score for the chapter, records its completion and shows a report. _build() sets the
 * stage with an exit button that is switched off, and the end of the fade calls _closeCampaign(),
 * which saves before it hands the report to _writeReport(). _main() drives the writing every
 * frame, and the exit button becomes active only when the text is complete, so the player cannot
 * leave through it before the save.
 */
#include "screens/EndGame.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/Maths.h"
#include "data/ScreenWords.h"
#include "screens/WriteOnText.h"
#include "services/Audio.h"
#include "services/GS.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "widgets/Fade.h"
#include "widgets/PixelButton.h"
#include "widgets/Placing.h"

namespace {

constexpr int LOGO_Y = 25;
constexpr int GAP_UNDER_LOGO = 15;
constexpr int MARGIN = 10;

constexpr int PERFECT_SCORE = 100;
constexpr int GOOD_SCORE = 80;
constexpr int AVERAGE_SCORE = 50;

// The share of all the chapter's shields that the player has earned, in whole per cent.
int campaignScore(int chapter) {
    const int levels = Global::getNoOfLevels(chapter);
    int ratings = 0;
    for (int level = 1; level <= levels; ++level)
        ratings +=
            Global::getRating(Global::levelSetup(chapter, level).flagCount(), Settings::getFlagsLost(chapter, level));
    // Multiplied before dividing, since whole-number division the other way round would give 0 for
    // anything short of full marks. If BEST_RATING is 3, ten levels with 24 shields score 100 * 24
    // / 30 = 80. Rounding down means that 29 shields give 96, and 100 takes them all. A chapter
    // without levels scores 0.
    return levels > 0 ? PERFECT_SCORE * ratings / (Global::BEST_RATING * levels) : 0;
}

const char* verdictOn(int score) {
    // The limits are tried from the top down, so 80 to 99 gets the second verdict, 50 to 79 the
    // third and anything lower the last.
    if (score == PERFECT_SCORE)
        return "Well done! You performed PERFECTLY on every level.\nYou're a MASTER at this game!\n\n"
               "Why not try one of the other game modes\nand see how well you do there?";
    if (score >= GOOD_SCORE)
        return "You did extremely well but there is a little room\nfor improvement if you wish to be perfect.";
    if (score >= AVERAGE_SCORE)
        return "You did good but your performance was pretty average.\nThere's definitely room for improvement.";
    return "Although you completed the game\nunfortunately your performance was rather poor\n"
           "and you allowed too many flags to be captured.";
}

std::string reportOn(int levels, int score) {
    std::string report = "Congratulations!\n\nYou completed all " + std::to_string(levels) +
                         " levels of the main campaign \n\n\nYour overall score is: " + std::to_string(score) +
                         " of 100 \n\n" + verdictOn(score);
    if (score < PERFECT_SCORE)
        report += "\n\nYou can replay specific levels via the main menu.";
    return report;
}

} // namespace

EndGame::EndGame() : Section(Global::SECTION_ENDGAME) {}

void EndGame::_build() {
    Audio::changeMusic(Audio::MUSIC_ATTHECASTLEGATES);
    auto* logo = add<Image>("misc/main-logo-small");
    centreAcrossStage(*logo);
    logo->setY(LOGO_Y);

    _exitButton = add<PixelButton>("button-x");
    _exitButton->setPosition(Global::stageW() - _exitButton->imgWidth() - MARGIN, MARGIN);
    _exitButton->setActive(false);
    _exitButton->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, &EndGame::_leave);

    const double reportY = logo->bounds().bottom() + GAP_UNDER_LOGO;
    fadeFromBlack(*this, _tweens, Global::SPEED_FAST, [this, reportY] { _closeCampaign(reportY); });
}

void EndGame::_main() {
    Section::_main();
    // Empty until the fade is over and _closeCampaign() has run.
    if (_report)
        _report->updateText();
}

void EndGame::_closeCampaign(double reportY) {
    const int chapter = Settings::chapterID();
    const int score = campaignScore(chapter);
    if (score == PERFECT_SCORE)
        Medals::checkCampaignCompletionState(chapter);
    // The mark must come before saveGame(), or the saved game would lack it.
    Settings::setChapterComplete(chapter);
    Settings::saveGame();
    GS::synchAllDataToCloud();
    _writeReport(reportOn(Global::getNoOfLevels(chapter), score), reportY);
}

void EndGame::_writeReport(std::string report, double y) {
    _report = add<WriteOnText>(Global::STAGEW - 2 * MARGIN, Global::STAGEH - 2 * MARGIN, std::move(report),
                               Global::ALAGARDOUTLINEDFONT);
    centreAcrossStage(*_report);
    _report->setY(y);
    _report->setTextDetails(Global::COL_WHITE, HAlign::Centre, VAlign::Top);
    _report->addEventListener(Global::EVENT_WRITEON_COMPLETE, this, [this] { _exitButton->setActive(true); });
}

void EndGame::_leave() {
    Audio::playSFX(Audio::SFX_BUTTONCLICKEXIT);
    _exit();
}
