#include "screens/TextAA.h"

#include "data/ScreenWords.h"
#include "services/Audio.h"
#include "services/Settings.h"
#include "widgets/Box.h"
#include "widgets/Labels.h"
#include "widgets/Placing.h"

namespace {

constexpr int WIDTH = 300;
constexpr int HEIGHT = 170;
constexpr Colour BOX_COLOUR = 0x555555;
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
    TextField* paragraph = addLabel(panel, {MARGIN, y, WIDTH - 2 * MARGIN, 0}, text, font);
    paragraph->setAutoSize(AutoSize::Vertical);
    return paragraph;
}

} // namespace

TextAA::TextAA() : Section(Global::SECTION_TEXTAA) {}

void TextAA::_build() {
    auto* panel = add<Sprite>();
    panel->setPosition(centredIn(Global::stageW(), WIDTH), centredIn(Global::STAGEH, HEIGHT));
    panel->add<Box>(BOX_COLOUR, WIDTH, HEIGHT, /*shadow=*/true, /*darkShadow=*/true);
    addParagraph(*panel, TITLE_Y, "Text AntiAliasing", Global::ALAGARDOUTLINEDFONT);
    addParagraph(*panel, EXPLANATION_Y, EXPLANATION, Global::SMALLOUTLINEDFONT);
    _stateLine = addParagraph(*panel, STATE_Y, stateText(), Global::ALAGARDOUTLINEDFONT);

    PixelButton* toggle = _controls.add(panel->add<PixelButton>("button"), [this] { _toggle(); });
    toggle->setFGImage("buttons/buttonicon-aa");
    toggle->setPosition(centredIn(WIDTH, toggle->imgWidth()), TOGGLE_Y);

    PixelButton* close = _controls.add(panel->add<PixelButton>("button-x"), [this] { _leave(); });
    close->setPosition(WIDTH - close->imgWidth() / 2, -close->imgHeight() / 2);

    _fadeIn([this] { _controls.on(); });
}

void TextAA::_toggle() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK2);
    Settings::toggleTextAA();
    Settings::saveGame();
    _stateLine->setText(stateText());
}

void TextAA::_leave() {
    _controls.off();
    Audio::playSFX(Audio::SFX_BUTTONCLICKEXIT);
    _fadeOutAndExit();
}
