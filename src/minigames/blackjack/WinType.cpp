/*
 * Builds the whole notice in the constructor: a grey box with the announcement on it, centred
 * across the stage.
 */
#include "minigames/blackjack/WinType.h"

#include "data/ScreenWords.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {
constexpr int WIDTH = 230;
constexpr int HEIGHT = 70;
constexpr int MARGIN = 5;
} // namespace

WinType::WinType(Blackjack::Outcome outcome, int winnings) {
    const auto* box = add<Box>(Global::BOX_GREY, WIDTH, HEIGHT, /*shadow=*/true, /*darkShadow=*/true);
    // It starts a full box height below the stage, out of sight until _endRound slides it in.
    setPosition(centredIn(Global::stageW(), box->width()), Global::STAGEH + box->height());
    addLabel(*this, {MARGIN, 0, box->width() - 2 * MARGIN, box->height() - 2 * MARGIN},
             Blackjack::announce(outcome, winnings), Global::ALAGARDOUTLINEDFONT);
}
