/*
 * Shows the two volumes and the blood colour in three rows whose buttons change the stored
 * settings directly. A click runs a Settings function and saves, then _showValues reads the values
 * back, so the panel holds no copy that could go stale. A volume change also passes through Audio,
 * which has to learn of the new level. The rows must be built before the first _showValues,
 * because building them creates the text fields that it writes to.
 */
#include "panels/SettingsMenu.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/display/TextField.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"

namespace {
constexpr int WIDTH = 340;
constexpr int HEIGHT = 200;
// A row's origin is the corner of its first button, with the label to the left.
constexpr Point FIRST_ROW{165, 44};
constexpr Point ROW_PITCH{0, 50};
constexpr int BUTTON_SIZE = 34;
constexpr Colour BUTTON_TINT = 0xE8CC9C;
constexpr int LABEL_WIDTH = 130;
constexpr int LABEL_GAP = 14;
constexpr int VALUE_WIDTH = 44;
constexpr Colour RED_BLOOD = 0xFF3333;
constexpr Colour GREEN_BLOOD = 0x33FF33;
} // namespace

SettingsMenu::SettingsMenu() : Panel(Global::EVENT_EXIT_SETTINGS) {}

void SettingsMenu::_init() {
    addDarkScreen(*this);
    const Rect box = _addBox(Global::BOX_DARK_GREY, WIDTH, HEIGHT);
    _addTitle("Game Settings", box, 12);
    _addCloseButton(box);

    // Counted from the box's left edge, a label runs from 165 - 14 - 130 = 21 to 151, and the plus
    // button ends at 165 + 34 + 44 + 34 = 277, inside the width of 340.
    const Point origin = box.corner() + FIRST_ROW;
    _sfxValue = _addVolumeRow(origin, "SFX Volume", Settings::decreaseSFX, Settings::increaseSFX);
    _musicValue = _addVolumeRow(origin + ROW_PITCH, "Music Volume", Settings::decreaseMusic, Settings::increaseMusic);
    // The rows start at 44, 94 and 144 below the box's top, so this one ends at 178 of 200.
    _addBloodRow(origin + ROW_PITCH * 2);
    _showValues();
}

TextField* SettingsMenu::_addVolumeRow(Point origin, std::string_view label, void (*decrease)(), void (*increase)()) {
    _addRowLabel(origin, label, Global::ALAGARDFONT);
    const Rect value{origin.x + BUTTON_SIZE, origin.y, VALUE_WIDTH, BUTTON_SIZE};
    // The function pointer is captured by copy, since the parameter is gone by the time the button
    // is clicked.
    _addRowButton(origin, "minus-small", [=, this] { _changeVolume(decrease); });
    _addRowButton({value.right(), value.y}, "plus-small", [=, this] { _changeVolume(increase); });
    // The field stays empty until _showValues fills it, so the caller has to keep the pointer.
    return addLabel(*this, value, "", Global::ALAGARDOUTLINEDFONT);
}

void SettingsMenu::_addBloodRow(Point origin) {
    _addRowLabel(origin, "Blood", Global::ALAGARDOUTLINEDFONT);
    _addRowButton(origin, "blood-small", [this] { _toggleBlood(); });
    // This row has no plus button, so the value takes over its width: 44 + 34 = 78.
    const Rect value{origin.x + BUTTON_SIZE, origin.y, VALUE_WIDTH + BUTTON_SIZE, BUTTON_SIZE};
    _bloodValue = addLabel(*this, value, "", Global::ALAGARDOUTLINEDFONT);
}

void SettingsMenu::_addRowLabel(Point origin, std::string_view label, std::string_view font) {
    const Rect field{origin.x - LABEL_GAP - LABEL_WIDTH, origin.y, LABEL_WIDTH, BUTTON_SIZE};
    addLabel(*this, field, label, font)->setAlign(HAlign::Right);
}

void SettingsMenu::_addRowButton(Point corner, std::string_view icon, Action onClick) {
    PixelButton* button = _addButton("button-small", icon, std::move(onClick));
    button->setPosition(corner);
    button->tintColour(BUTTON_TINT);
}

void SettingsMenu::_changeVolume(void (*change)()) {
    change();
    // Comes after the change, so that it works from the new setting.
    Audio::updateAudio();
    Settings::saveGame();
    // Last, so that it is heard at the new volume.
    Audio::playSFX(Audio::SFX_BUTTONCLICK2);
    _showValues();
}

void SettingsMenu::_toggleBlood() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK2);
    Settings::toggleBlood();
    Settings::saveGame();
    _showValues();
}

// Rewrites all three values whichever one changed, so it needs all three fields to exist.
void SettingsMenu::_showValues() {
    _sfxValue->setText(std::to_string(Settings::sfx()));
    _musicValue->setText(std::to_string(Settings::music()));
    _bloodValue->setText(Settings::bloodRed() ? "Red" : "Green");
    _bloodValue->setColour(Settings::bloodRed() ? RED_BLOOD : GREEN_BLOOD);
}
