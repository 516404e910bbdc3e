#include "minigames/blackjack/WinType.h"

#include "data/ScreenWords.h"
#include "engine/display/TextField.h"
#include "widgets/Box.h"
#include "widgets/Placing.h"

namespace {
constexpr Colour BOX_COLOUR = 0x555555;
constexpr int WIDTH = 230;
constexpr int HEIGHT = 70;
constexpr int MARGIN = 5;
} // namespace

WinType::WinType(Blackjack::Outcome outcome, int winnings) {
    const auto* box = add<Box>(BOX_COLOUR, WIDTH, HEIGHT, true, true);
    setPosition(centredIn(Global::stageW(), box->width()), Global::STAGEH + box->height());
    add<TextField>(box->width() - 2 * MARGIN, box->height() - 2 * MARGIN, Blackjack::announce(outcome, winnings),
                   Global::ALAGARDOUTLINEDFONT)
        ->setX(MARGIN);
}
