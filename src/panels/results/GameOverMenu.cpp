/*
 * Runs the screen after a battle: banner, score, counters, buttons and the goblin's offer. The
 * constructor works out the result and secures it before anything is displayed; _init then builds
 * one of three layouts from the kind of battle. Each layout is placed downwards from the banner
 * and ends in a row of buttons that fly in from below. A pass or a skirmish also starts the tally,
 * and its end triggers the gem or the record bubble. An exit is confirmed first, except for
 * continuing, and leaves its choice in _nextAction for the host.
 */
#include "panels/results/GameOverMenu.h"

#include "data/EventNames.h"
#include "data/RunState.h"
#include "data/Texts.h"
#include "engine/display/TextField.h"
#include "panels/ButtonRow.h"
#include "panels/SocialMedia.h"
#include "panels/results/AdGoblin.h"
#include "panels/results/FreeGemScreen.h"
#include "panels/results/ModeUnlocked.h"
#include "panels/results/ResultsBanner.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {

constexpr int SCORE_HEIGHT = 35;
constexpr Colour SCORE_COLOUR = 0xFFFF55;
constexpr int TIME_HEIGHT = 40;
constexpr Colour TIME_COLOUR = 0x66DD66;
constexpr int GAP = 10;
constexpr int BANNER_GAP = 6;
constexpr int COUNTERS_RISE = 40; // Above the middle of the shields.
constexpr int SHARE_GAP = 20;
constexpr int NOTICE_MARGIN = 5;
constexpr int BUTTON_SPACER = 5;
constexpr int ROW_START_Y = 1000;
constexpr int SHARE_START_X = -500;
// Both panels opened with this style follow a click whose sound has already been played here.
constexpr PanelStyle QUIETLY{.darkScreen = true, .sounds = false};

// Seconds from the start; the gem's and the bubble's from the end of the tally.
constexpr double FIRST_BUTTON_TIME = 2;
constexpr double BUTTON_STAGGER = 0.1;
constexpr double MODE_NOTICE_TIME = 2.5;
constexpr double GEM_DELAY = 1;
constexpr double BUBBLE_DELAY = 1.25;

} // namespace

GameOverMenu::GameOverMenu(bool passed, int score, int flagsAtStart, int flagsLost, int coins, int seconds,
                           std::string_view gameMode, bool isReplay)
    : Panel(Global::EVENT_EXIT_MENU),
      _result({passed, score, flagsAtStart, flagsLost, coins, seconds, std::string(gameMode), isReplay}) {
    // Done here and not on the way out, so that a first win or a skirmish record is kept even if
    // the player never picks an exit.
    _result.secure();
}

void GameOverMenu::updateGameOverMenu() {
    _advanceTweens();
    _stars.update();
    // Empty on the fail screen, which has no score to count up.
    if (_tally)
        _tally->update(*this);
    _banner->update();
    if (_freeGemScreen)
        _freeGemScreen->update();
}

void GameOverMenu::_init() {
    Audio::stopMusic();
    addDarkScreen(*this);
    _banner = add<ResultsBanner>(_result.kind(), _tweens, _stars);
    if (_result.kind() == BattleResult::Kind::Pass)
        _buildPassScreen();
    else if (_result.kind() == BattleResult::Kind::Fail)
        _buildFailScreen();
    else
        _buildSkirmishScreen();
}

void GameOverMenu::_setControls(bool on) {
    Panel::_setControls(on);
    // Once a reward has been paid, the goblin stays off even when the other controls come back.
    // The goblin is made in _addButtonRow, which all three layouts call, so the controls must not
    // be switched before the layout is built.
    if (on && !_adRewardSuccessful)
        _adGoblin->addControls();
    else
        _adGoblin->removeControls();
}

void GameOverMenu::_buildPassScreen() {
    Audio::changeMusic(Audio::MUSIC_PASSLEVEL);
    _result.awardMilestoneMedal();

    const Rect shields = _banner->addShields(_result.rating());
    const double countersTop = shields.centre().y - COUNTERS_RISE;
    // The coins are centred between the stage's left edge and the shields, the flags between the
    // shields and the right edge.
    LeftOvers* coins = _addLeftOvers(LeftOvers::Kind::Coins, _result.end().coins, 0, shields.x, countersTop);
    LeftOvers* flags =
        _addLeftOvers(LeftOvers::Kind::Flags, _result.flagsRemaining(), shields.right(), Global::stageW(), countersTop);
    TextField* score = _addScoreText("Score: 0", shields.bottom() + GAP);
    _addButtonRow(score->bounds().bottom() + GAP);

    PixelButton* share = _addShareButton();
    // Stands to the left of the shields with its bottom edge on the top of the score text.
    share->setPosition(shields.x - SHARE_GAP - share->imgWidth(), score->y() - share->imgHeight());
    // Comes after the row, so it flies in last: behind four buttons it waits 2 + 0.1 * 4 = 2.4
    // seconds.
    _flyIn(share, {SHARE_START_X, share->y()});
    _startTally(*score, coins, flags);

    if (const std::string_view mode = _result.unlockSkirmish(); !mode.empty())
        _tweens.delayCall(MODE_NOTICE_TIME, [this, mode] { _announceMode(mode); });
}

void GameOverMenu::_buildFailScreen() {
    Audio::changeMusic(Audio::MUSIC_FAILLEVEL);
    // The score field serves as a plain message here; no counters and no tally are made.
    _addButtonRow(_addScoreText("Try again?", _banner->area().bottom() + BANNER_GAP)->bounds().bottom() + GAP);
}

void GameOverMenu::_buildSkirmishScreen() {
    const Rect& banner = _banner->area();
    LeftOvers* coins =
        _addLeftOvers(LeftOvers::Kind::Coins, _result.end().coins, 0, banner.x, banner.bottom() - LeftOvers::HEIGHT);

    std::string times = "You Survived: " + Global::convertSecondsToTime(_result.end().seconds);
    // The old best appears only if there is one, as 0 means none, and only if it still stands. An
    // equal time shows both lines.
    if (_result.previousBest() > 0 && !_result.isNewRecord())
        times += "\nYour best time is: " + Global::convertSecondsToTime(_result.previousBest());
    const Rect timeField{0, banner.bottom() + BANNER_GAP, Global::stageW(), TIME_HEIGHT};
    addLabel(*this, timeField, times, Global::ALAGARDOUTLINEDFONT, TIME_COLOUR);
    TextField* score = _addScoreText("Score: 0", timeField.bottom());
    const Rect firstButton = _addButtonRow(score->bounds().bottom() + GAP);

    PixelButton* share = _addShareButton();
    share->setPosition(firstButton.x - SHARE_GAP - share->imgWidth(), firstButton.y);
    _flyIn(share, {SHARE_START_X, share->y()});
    // A skirmish has no flags to count, so the tally gets null in their place.
    _startTally(*score, coins, nullptr);
}

TextField* GameOverMenu::_addScoreText(std::string_view text, double top) {
    TextField* field =
        addLabel(*this, {0, top, Global::stageW(), SCORE_HEIGHT}, text, Global::MORRISROMANFONT, SCORE_COLOUR);
    field->setAlign(HAlign::Centre, VAlign::Top);
    return field;
}

LeftOvers* GameOverMenu::_addLeftOvers(LeftOvers::Kind kind, int count, double left, double right, double top) {
    auto* counter = add<LeftOvers>(kind, count);
    counter->setPosition(left + centredIn(right - left, counter->width()), top);
    return counter;
}

void GameOverMenu::_startTally(TextField& text, LeftOvers* coins, LeftOvers* flags) {
    // The callback runs when the counting ends, so both delays start there. At most one of the two
    // follows: a gem needs a first win in the campaign, and a record needs a replay or a skirmish.
    _tally.emplace(_tweens, text, _result.end().score, _result.finalScore(), coins, flags).start([this] {
        if (_result.earnsGem())
            _tweens.delayCall(GEM_DELAY, [this] { _banner->awardGem(); });
        if (_result.isNewRecord())
            _tweens.delayCall(BUBBLE_DELAY, [this] { _banner->announceRecord(); });
    });
}

void GameOverMenu::_announceMode(std::string_view mode) {
    auto* notice = add<ModeUnlocked>(mode);
    // Slides the notice until its lower edge is NOTICE_MARGIN above the bottom of the stage.
    _tweens.tween(notice, Global::SPEED_NORMAL).ease(Ease::In).y(Global::STAGEH - notice->height() - NOTICE_MARGIN);
}

Rect GameOverMenu::_addButtonRow(double top) {
    // Added before the buttons so that they are drawn over him, which is what hides him.
    _adGoblin = add<AdGoblin>();
    _adGoblin->addEventListener(Global::EVENT_ADGOBLIN_CLICK, this, &GameOverMenu::_offerFreeGems);

    std::vector row{_addWayOut("menu", _result.quit()), _addWayOut("restart", _result.restart())};
    // The row has two to four buttons: this one depends on the battle's setup, and "continue"
    // appears only after a first win.
    if (_result.offersWeaponSelection())
        row.push_back(_addWayOut("restart-weapon", _result.restartWithNewWeapons()));
    if (_result.isFirstWin())
        row.push_back(_addButton("button", "continue", [this] { _continue(); }));
    layOutRow(row, top, BUTTON_SPACER);

    // Taken after the layout but before _flyIn moves the button off the stage, so this is its
    // final place. The goblin and the skirmish's share button are positioned from it.
    const Rect first = row.front()->bounds();
    _adGoblin->hideBehind(first);
    for (PixelButton* button : row) {
        Tween& rise = _flyIn(button, {button->x(), ROW_START_Y});
        // He waits for the first button to land, as until then there is nothing to hide behind.
        // Without gems to offer or a working advert service he stays invisible.
        if (button == row.front() && _result.gemsAvailable() && Global::adsInitialized())
            rise.onComplete([this] { _adGoblin->comeOut(_tweens); });
    }
    return first;
}

PixelButton* GameOverMenu::_addWayOut(std::string_view icon, BattleResult::WayOut wayOut) {
    // The way out is captured by value because the click comes long after this call has returned.
    return _addButton("button", icon, [this, wayOut] {
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        _confirmExit(wayOut.question, [this, wayOut] {
            // Saving waits for the player's consent, so backing out of the question changes
            // nothing.
            if (wayOut.saves)
                _result.saveProgress(wayOut.action);
            _nextAction = wayOut.action;
        });
    });
}

PixelButton* GameOverMenu::_addShareButton() {
    PixelButton* button = _addButton("button-round-blue", "facebook", [this] { _share(); });
    // The button keeps its place where Facebook is not supported, but does not answer.
    button->setActive(Global::fbSupported());
    return button;
}

Tween& GameOverMenu::_flyIn(PixelButton* button, Point from) {
    // The place set by the caller is the target, so a button must be positioned before it is
    // passed in.
    const Point home = button->position();
    button->setPosition(from);
    // Each call takes the next slot: the first button starts after 2 seconds, the third after 2 +
    // 0.1 * 2 = 2.2.
    const double delay = FIRST_BUTTON_TIME + BUTTON_STAGGER * _buttonsFlownIn++;
    return _tweens.tween(button, Global::SPEED_NORMAL).delay(delay).ease(Ease::Out).moveTo(home.x, home.y);
}

void GameOverMenu::_continue() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    _nextAction = Global::NEXTACTION_CONTINUE;
    // Continuing is offered only after a first win, so this always moves the campaign on, and pays
    // the gem if one was earned.
    _result.saveProgress(_nextAction);
    _exit();
}

void GameOverMenu::_share() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    const BattleEnd& end = _result.end();
    // A skirmish shares the time survived and its mode, a campaign battle the number of its level.
    _open(_result.kind() == BattleResult::Kind::Skirmish
              ? std::make_unique<SocialMedia>(Global::FACEBOOK, Global::POSTTYPE_GAMEMODE, end.seconds, end.gameMode)
              : std::make_unique<SocialMedia>(Global::FACEBOOK, Global::POSTTYPE_CAMPAIGN, _result.level()),
          QUIETLY);
}

void GameOverMenu::_offerFreeGems() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    _freeGemScreen = _open<FreeGemScreen>(std::make_unique<FreeGemScreen>(), QUIETLY, [this](FreeGemScreen& screen) {
        // Copies the outcome while the screen can still be asked; _setControls uses it later. If
        // no reward was paid, the goblin keeps his offer open for another try.
        _adRewardSuccessful = screen.rewardSuccessful();
        if (_adRewardSuccessful)
            _adGoblin->setAlpha(0.5);
    });
}
