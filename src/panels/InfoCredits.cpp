/*
 * Lays a box with a title, a text and a close button over a darkened stage. The text is put
 * together once, as the panel is set up, so gems gained while it is open do not show.
 */
#include "panels/InfoCredits.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"

namespace {

constexpr int WIDTH = 340;
constexpr int HEIGHT = 190;
constexpr int MARGIN = 10;
constexpr int TEXT_TOP = 32;

constexpr std::string_view CREDIT_LINES = "Code, pictures, fonts and music by the Velkarrow project\n"
                                          "\n"
                                          "Built with SDL2, Box2D, pugixml and zlib\n"
                                          "Music recorded with abcMIDI, FluidSynth and SoX\n"
                                          "on the instruments of the FluidR3 Mono sound font";

// The gem line is left out when there are none.
std::string infoText() {
    std::string text = "Velkarrow " + std::string(Global::GAMEVERSION) + "\n\n";
    if (Settings::gems() > 0)
        text += "You have " + std::to_string(Settings::gems()) + " gems\n";
    return text + "\n" + std::string(CREDIT_LINES) + "\n\nA big thanks to everyone else who tested the game";
}

} // namespace

InfoCredits::InfoCredits() : Panel(Global::EVENT_EXIT_INFOCREDITS) {}

void InfoCredits::_init() {
    // Comes first so that the box and its contents lie above it.
    addDarkScreen(*this);
    const Rect box = _addBox(Global::BOX_DARK_GREY, WIDTH, HEIGHT);
    _addTitle("Game Info and Credits", box, 12);
    // Fills the box below the title: 340 - 20 = 320 wide and 190 - 32 - 10 = 148 high.
    addLabel(*this, Rect::between(box.x + MARGIN, box.y + TEXT_TOP, box.right() - MARGIN, box.bottom() - MARGIN),
             infoText(), Global::SMALLOUTLINEDFONT);
    _addCloseButton(box);
}
