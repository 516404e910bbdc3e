/*
 * Lists the unlocked skirmish modes as a column of buttons in a box that grows with their number.
 * A click bubbles up from its button to the menu, which asks for confirmation. The answer is left
 * in _skirmishMode and _nextAction for the host to read.
 */
#include "panels/SkirmishMenu.h"

#include "data/EventNames.h"
#include "data/ModeQueries.h"
#include "panels/SkirmishButton.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {
constexpr int WIDTH = 260;
constexpr int HEIGHT_STEP = 55; // For the heading, and again for each mode.
constexpr int BUTTONS_TOP = 43;
constexpr int BUTTON_PITCH = 58;
} // namespace

SkirmishMenu::SkirmishMenu() : Panel(Global::EVENT_EXIT_SKIRMISH) {}

void SkirmishMenu::_init() {
    const std::vector<std::string> modes = Settings::unlockedModes();
    // Three modes give 55 * 4 = 220, with the buttons starting at 43, 101 and 159. With no modes,
    // only the heading's 55 is left.
    const Rect box = _addBox(Global::BOX_DARK_GREY, WIDTH, HEIGHT_STEP * (1 + static_cast<int>(modes.size())));
    _addTitle("Skirmish Modes", box, 5);
    addLabel(*this, {box.x, box.y + 21, WIDTH, 20},
             "Select a skirmish mode for endless play\nTry and survive for as long as possible", Global::SMALLFONT);

    double top = box.y + BUTTONS_TOP;
    for (const std::string& mode : modes) {
        auto* button = _control(add<SkirmishButton>(mode));
        button->setPosition(box.x + centredIn(WIDTH, button->imgWidth()), top);
        top += BUTTON_PITCH;
    }
    _addCloseButton(box);
    addEventListener(Global::EVENT_SKIRMISHBUTTON_CLICK, this, &SkirmishMenu::_onModeClick);
}

void SkirmishMenu::_onModeClick(Event& event) {
    // Copied, and captured by value below, because the choice may be made long after this event
    // has been handled.
    const std::string mode = event.target<SkirmishButton>().modeID();
    const auto choose = [this, mode] {
        _skirmishMode = mode;
        _nextAction = Global::NEXTACTION_SKIRMISH;
    };
    _confirmExit("Play " + Global::getSkirmishTitle(mode) + "?", choose, false);
}
