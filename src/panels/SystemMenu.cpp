/*
 * Shows the mode and the play time above two rows of buttons, with a share button below. The first
 * row leaves the battle: each button asks a question, and its callback stores the action that the
 * battle later reads from nextAction. The second row and the share button open other panels on top
 * through _openPanel. The owner has to call updateSystemMenu every frame, as it moves this menu's
 * tweens and the medals menu, if that is open.
 */
#include "panels/SystemMenu.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/RunState.h"
#include "data/Texts.h"
#include "panels/ButtonRow.h"
#include "panels/InfoCredits.h"
#include "panels/SettingsMenu.h"
#include "panels/SocialMedia.h"
#include "panels/medals/MedalsMenu.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"

namespace {
constexpr int WIDTH = 250;
constexpr int HEIGHT = 210;
constexpr int BUTTON_GAP = 10;
constexpr int ROW_PITCH = 60;
} // namespace

SystemMenu::SystemMenu(std::string_view gameMode, int secondsElapsed, bool isReplay)
    : Panel(Global::EVENT_EXIT_MENU), _gameMode(gameMode), _secondsElapsed(secondsElapsed), _isReplay(isReplay) {}

void SystemMenu::updateSystemMenu() {
    _advanceTweens();
    // The handle is empty before the medals menu is first opened and again once that menu has
    // gone.
    if (_medalsMenu)
        _medalsMenu->updateMedalsMenu();
}

template <class Other, class... Arguments>
Other* SystemMenu::_openPanel(Arguments... arguments) {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    // The new panel's pointer is returned for callers that need to reach it later.
    return _open(std::make_unique<Other>(arguments...), {.darkScreen = true});
}

void SystemMenu::_init() {
    addDarkScreen(*this);
    const Rect box = _addBox(Global::BOX_BLUE, WIDTH, HEIGHT, false);
    _addCloseButton(box);
    _addTitle("Velkarrow " + std::string(Global::GAMEVERSION), box, 6);
    addLabel(*this, {box.x, box.y + 25, WIDTH, 12}, _modeLine(), Global::SMALLFONT);
    const Rect time{box.x, box.y + 38, WIDTH, 22};
    addLabel(*this, time, _timeLines(), Global::SMALLFONT);

    // The time ends 38 + 22 = 60 below the box's top, so the rows of buttons start at 70, 130 and
    // 190.
    const double top = time.bottom() + BUTTON_GAP;
    layOutRow(_addWaysOut(), top, BUTTON_GAP);
    layOutRow(_addPanelButtons(), top + ROW_PITCH, BUTTON_GAP);

    // It hangs on the box's lower edge like a seal.
    PixelButton* share = _addButton("button-round-blue", "facebook",
                                    [this] { _openPanel<SocialMedia>(Global::FACEBOOK, Global::POSTTYPE_GENERAL); });
    share->setActive(Global::fbSupported());
    // Starts at 190 in a box 210 high, which leaves 20 pixels of it inside.
    layOutRow({share}, top + 2 * ROW_PITCH, BUTTON_GAP);
}

std::string SystemMenu::_modeLine() const {
    std::string line(Global::getModeName(_gameMode));
    // Only the campaign has levels. A replay of level 3 adds " - Level 3 - REPLAY" to the mode's
    // name.
    if (_gameMode == Global::MODE_CAMPAIGN)
        line += " - Level " + std::to_string(Settings::levelID()) + (_isReplay ? " - REPLAY" : "");
    return line;
}

std::string SystemMenu::_timeLines() const {
    if (_gameMode == Global::MODE_CAMPAIGN)
        return "Play time: " + std::to_string(Global::getMinutes(_secondsElapsed)) + "m " +
               std::to_string(Global::getSeconds(_secondsElapsed)) + "s";
    std::string lines = "Play time: " + Global::convertSecondsToTime(_secondsElapsed);
    // Outside the campaign, a second line appears only when there is a record; zero means none.
    if (const int best = Settings::getSkirmishTime(_gameMode); best > 0)
        lines += "\nBest time: " + Global::convertSecondsToTime(best);
    return lines;
}

std::vector<PixelButton*> SystemMenu::_addWaysOut() {
    std::vector row{
        _addWayOut("menu", "Are you sure you want to exit to the main menu?", Global::NEXTACTION_QUIT),
        _addWayOut("restart", "Are you sure you want to replay this level?", Global::NEXTACTION_RESTART),
    };
    // Some modes don't let the player choose weapons, so the row holds two or three buttons.
    if (Global::battleSetup(_gameMode).offersWeaponSelection())
        row.push_back(_addWayOut("restart-weapon",
                                 "Are you sure you want to replay this level with a new set of weapons?",
                                 Global::NEXTACTION_RESTARTNEWWEAPONS));
    return row;
}

// Of the panels opened here, only the medals menu is remembered, because updateSystemMenu has to
// drive it.
std::vector<PixelButton*> SystemMenu::_addPanelButtons() {
    return {
        _addButton("button", "gear", [this] { _openPanel<SettingsMenu>(); }),
        _addButton("button", "medals", [this] { _medalsMenu = _openPanel<MedalsMenu>(); }),
        _addButton("button", "info-small", [this] { _openPanel<InfoCredits>(); }),
    };
}

PixelButton* SystemMenu::_addWayOut(std::string_view icon, std::string_view question, std::string_view action) {
    // The callbacks copy the views of the question and the action, not their text. The text must
    // therefore outlive the menu's buttons, as the literals and constants passed above do.
    return _addButton("button", icon, [=, this] {
        Audio::playSFX(Audio::SFX_BUTTONCLICK);
        // Until this callback runs, nextAction answers NEXTACTION_RESUME, so closing the menu
        // simply goes on with the battle.
        _confirmExit(question, [=, this] { _nextAction = action; });
    });
}
