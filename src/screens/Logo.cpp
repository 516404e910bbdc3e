/*
 * Centres a picture and a version line on the stage, then runs as a chain: the end of the fade-in
 * calls _hold(), and the end of the fade-out there calls _exit().
 */
#include "screens/Logo.h"

#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {
constexpr double BLACK_SECONDS = 1;
constexpr double SHOWN_SECONDS = 2;
constexpr int FOOTER_HEIGHT = 14;
constexpr Colour FOOTER_COLOUR = 0x666666;
} // namespace

Logo::Logo() : Section(Global::SECTION_LOGO) {}

void Logo::_build() {
    centreOnStage(*add<Image>("misc/tamsrelgames-logo"));

    const std::string title = "VELKARROW " + std::string(Global::GAMEVERSION);
    const Rect footer{0, Global::STAGEH - FOOTER_HEIGHT, Global::stageW(), FOOTER_HEIGHT};
    addLabel(*this, footer, title, Global::C64FONT, FOOTER_COLOUR);

    // The delay comes before the fade, so the screen stays black for one second first.
    fadeFromBlack(*this, _tweens, Global::SPEED_SLOW, [this] { _hold(); }).delay(BLACK_SECONDS);
}

void Logo::_hold() {
    fadeToBlack(*this, _tweens, Global::SPEED_SLOW, [this] { _exit(); }).delay(SHOWN_SECONDS);
}
