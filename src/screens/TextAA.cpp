/*
 * Builds a panel with an explanation, a toggle button and a line that tells the present state. The
 * buttons go through _controls, which is switched on after the fade in and off on leaving. A press
 * on the toggle changes the setting, saves the game and rewrites the state line; the close button
 * fades the screen out.
 */
#include "screens/TextAA.h"

#include "data/ScreenWords.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {

constexpr int WIDTH = 300;
constexpr int HEIGHT = 170;
constexpr int MARGIN = 10;
constexpr int TITLE_Y = 5;
constexpr int EXPLANATION_Y = 30;
constexpr int TOGGLE_Y = 90;
constexpr int STATE_Y = 145;

constexpr std::string_view EXPLANATION =
    "Tap the 'AA' icon below to toggle between aliased and anti-aliased text. Exit this section when this text feels "
    "comfortable enough to read.\nYou only really need to set this once";

std::string_view stateText() {
    return Settings::textAA() ? "Text Antialising is ON" : "Text Antialising is OFF";
}

TextField* addParagraph(Sprite& panel, double y, std::string_view text, std::string_view font) {
    // Height 0 is just a start: the field grows to hold its text.
    TextField* paragraph = addLabel(panel, {MARGIN, y, WIDTH - 2 * MARGIN, 0}, text, font);
    paragraph->setAutoSize(AutoSize::Vertical);
    return paragraph;
}

} // namespace

TextAA::TextAA() : Section(Global::SECTION_TEXTAA) {}

void TextAA::_build() {
    auto* panel = add<Sprite>();
    panel->setPosition(middleOfStage(WIDTH, HEIGHT).corner());
    panel->add<Box>(Global::BOX_GREY, WIDTH, HEIGHT, /*shadow=*/true, /*darkShadow=*/true);
    addParagraph(*panel, TITLE_Y, "Text AntiAliasing", Global::ALAGARDOUTLINEDFONT);
    addParagraph(*panel, EXPLANATION_Y, EXPLANATION, Global::SMALLOUTLINEDFONT);
    _stateLine = addParagraph(*panel, STATE_Y, stateText(), Global::ALAGARDOUTLINEDFONT);

    PixelButton* toggle = _controls.add(addButton(*panel, "button", "aa"), [this] { _toggle(); });
    toggle->setPosition(centredIn(WIDTH, toggle->imgWidth()), TOGGLE_Y);

    _controls.add(addCloseButton(*panel, {0, 0, WIDTH, HEIGHT}), [this] { _leave(); });

    // Handed to the fade, so that no tap can start leaving while the screen still comes in.
    _fadeIn([this] { _controls.on(); });
}

void TextAA::_toggle() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK2);
    Settings::toggleTextAA();
    Settings::saveGame();
    // Read back after the toggle, so the line shows the setting as it now stands.
    _stateLine->setText(stateText());
}

void TextAA::_leave() {
    // Off first, so that a second tap cannot start the fade out again.
    _controls.off();
    Audio::playSFX(Audio::SFX_BUTTONCLICKEXIT);
    _fadeOutAndExit();
}
