/*
 * Builds a grid with one button for each medal group the player may see, and opens that group's
 * list when its button is clicked. The constructor only sets the closing event; _init then makes
 * the content and sizes the box from the number of visible groups. The per-frame update also
 * drives the opened list, so the host has one call to make.
 */
#include "panels/medals/MedalsMenu.h"

#include "data/EventNames.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "panels/medals/MedalButton.h"
#include "panels/medals/MedalsScreen.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Placing.h"

namespace {

constexpr int BOX_W = 450;
constexpr int HEIGHT_STEP = 55; // For the title, and again for each row.
constexpr int GRID_TOP = 35;
constexpr int ROW_SIZE = 2;
constexpr int COLUMN_GAP = 5;

// Universal medals and the campaign's group are listed whatever is unlocked; a group of another
// mode needs that mode unlocked.
std::vector<const MedalGroupRow*> visibleGroups() {
    const std::string campaign = Global::medalGroupOf(Global::MODE_CAMPAIGN, 1);
    std::vector<const MedalGroupRow*> groups;
    for (const MedalGroupRow& row : Global::getMedalGroups())
        if (row.group == Global::UNIVERSAL_MEDALS || row.group == campaign || Settings::isModeUnlocked(row.group))
            groups.push_back(&row);
    return groups;
}

} // namespace

MedalsMenu::MedalsMenu() : Panel(Global::EVENT_EXIT_MEDALSMENU, BUBBLES) {}

void MedalsMenu::updateMedalsMenu() {
    _advanceTweens();
    if (_medalsScreen)
        _medalsScreen->updateMedalsScreen();
}

void MedalsMenu::_init() {
    const auto groups = visibleGroups();
    const int count = static_cast<int>(groups.size());
    // Rounds up so that an odd last button gets a row: 5 groups make (5 + 1) / 2 = 3 rows, and the
    // box is (3 + 1) * 55 = 220 high.
    const int rows = (count + ROW_SIZE - 1) / ROW_SIZE;
    const Rect box = _addBox(Global::BOX_DARK_GREY, BOX_W, (rows + 1) * HEIGHT_STEP);
    _addTitle("Medals Awarded", box, 10);

    for (int i = 0; i < count; ++i) {
        auto* button = _control(add<MedalButton>(groups[i]->group, groups[i]->name));
        const int pitch = button->imgWidth() + COLUMN_GAP;
        // The last column has no gap after it, so one gap is taken off; a lone group counts as one
        // column and is centred by itself.
        const double left = box.x + centredIn(BOX_W, std::min(count, ROW_SIZE) * pitch - COLUMN_GAP);
        button->setPosition(left + i % ROW_SIZE * pitch, box.y + GRID_TOP + i / ROW_SIZE * button->imgHeight());
    }
    _addCloseButton(box);
    addEventListener(Global::EVENT_MEDALBUTTON_CLICK, this, &MedalsMenu::_onGroupClick);
}

void MedalsMenu::_onGroupClick(Event& event) {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    const auto& button = event.target<MedalButton>();
    _medalsScreen = _open(std::make_unique<MedalsScreen>(button.groupID(), button.rawButtonStr()), {});
}
