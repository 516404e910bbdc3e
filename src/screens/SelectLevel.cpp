/*
 * Lays out an icon for each completed level in a scrolling list under a title bar, and asks for a
 * confirmation when one is clicked. The controls are on only between the fade-in and the next
 * choice, and a refusal turns them on again. The caller learns the outcome from nextAction(),
 * which stays at its resume value unless a level was confirmed.
 */
#include "screens/SelectLevel.h"

#include "data/EventNames.h"
#include "screens/IconGrid.h"
#include "screens/LevelIcon.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/RepeatingBackground.h"
#include "widgets/ScrollList.h"

namespace {

constexpr int BAR_HEIGHT = 45;
constexpr int TITLE_Y = -1;
constexpr int INFO_Y = 16;
constexpr int TEXT_HEIGHT = 30;
constexpr int CLOSE_MARGIN = 2;

constexpr int GRID_Y = 50;
constexpr int WINDOW_HEIGHT = Global::STAGEH - GRID_Y;
// Under the last row, when the list is scrolled to its end.
constexpr int BOTTOM_MARGIN = 10;

constexpr std::string_view INFO =
    "You can replay a previously completed level here\nalthough you won't be able to earn any gems on it";
constexpr std::string_view SCROLLING_INFO =
    "You can replay a previously completed level here although you won't be able to earn \nany gems on it. Swipe up "
    "and down to scroll through all the levels.";

} // namespace

SelectLevel::SelectLevel() : Section(Global::SECTION_SELECTLEVEL) {}

void SelectLevel::_build() {
    add<RepeatingBackground>("bg-blue");
    // The list comes before the bar, which lies over it and asks it whether it can scroll.
    _addLevels();
    _addTopBar();
    _fadeIn([this] { _addControls(); });
}

void SelectLevel::_main() {
    _list->update();
    Section::_main();
}

void SelectLevel::_addLevels() {
    const int levels = Settings::getLastLevelCompleted(Settings::chapterID());
    // At least one column, even on a stage narrower than the pitch.
    const IconGrid grid{.columns = std::max(Global::stageW() / IconGrid::PITCH, 1), .top = GRID_Y};
    const Rect area = grid.areaOf(levels);
    // One pixel wider than the grid on either side, and one pixel higher at the top.
    _list = add<ScrollList>(Rect{area.x - 1, area.y - 1, area.width + 2, WINDOW_HEIGHT}, ScrollList::Fling::FromLift);
    // Rows that overrun the window by 30 get a travel of 40, which includes the bottom margin. If
    // they fit, no travel is set.
    if (area.height > WINDOW_HEIGHT)
        _list->setTravel(area.height + BOTTOM_MARGIN - WINDOW_HEIGHT);

    for (int level = 1; level <= levels; ++level) {
        auto* icon = _list->content().add<LevelIcon>(Settings::chapterID(), level);
        // Levels count from 1 but the grid's places from 0.
        icon->setPosition(grid.placeOf(level - 1));
        _levelIconList.push_back(icon);
    }
    _list->addEventListener(Global::EVENT_LEVELICON_CLICK, this, &SelectLevel::_onLevelClick);
}

void SelectLevel::_addTopBar() {
    const double width = Global::stageW();
    add<Box>(Global::BOX_DARK_GREY, width, BAR_HEIGHT, /*shadow=*/false);
    addLabel(*this, {0, TITLE_Y, width, TEXT_HEIGHT}, "Replay a Level", Global::ALAGARDOUTLINEDFONT);
    addLabel(*this, {0, INFO_Y, width, TEXT_HEIGHT}, _list->canScroll() ? SCROLLING_INFO : INFO, Global::SMALLFONT,
             Global::COL_GREY);

    auto* close = _controls.add(add<PixelButton>("button-x"), [this] { _close(); });
    close->setPosition(width - close->imgWidth() - CLOSE_MARGIN, CLOSE_MARGIN);
}

void SelectLevel::_addControls() {
    _controls.on();
    _list->enableControls();
    for (LevelIcon* icon : _levelIconList)
        icon->addControls();
}

void SelectLevel::_removeControls() {
    _controls.off();
    _list->disableControls();
    for (LevelIcon* icon : _levelIconList)
        icon->removeControls();
}

void SelectLevel::_onLevelClick(Event& event) {
    // A finger lifted after a swipe can still click the icon beneath it, so clicks that end a drag
    // are dropped.
    if (!_controls.areOn() || _list->wasDragged())
        return;
    event.stopPropagation();
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    _removeControls();

    const int level = event.target<LevelIcon>().level();
    // The level is captured by value because the answer comes after the click event is over. A no
    // still records the level, so only nextAction() tells whether it was confirmed.
    _panels.ask("Are you sure you want to replay level " + std::to_string(level) + "?", [this, level](bool yes) {
        _selectedLevel = level;
        if (!yes)
            return _addControls();
        _nextAction = Global::NEXTACTION_SELECTLEVEL;
        _fadeOutAndExit();
    });
}

// Leaves _nextAction as it is, which tells the caller that no level was chosen.
void SelectLevel::_close() {
    Audio::playSFX(Audio::SFX_BUTTONCLICKEXIT);
    _removeControls();
    _fadeOutAndExit();
}
