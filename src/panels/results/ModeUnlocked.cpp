/*
 * Builds a one-line notice in a box sized to fit its words, centres it across the stage and parks
 * the whole sprite out of sight.
 */
#include "panels/results/ModeUnlocked.h"

#include "data/ModeQueries.h"
#include "data/ScreenWords.h"
#include "engine/display/TextField.h"
#include "widgets/Box.h"
#include "widgets/Placing.h"

namespace {
constexpr Colour BOX_COLOUR = 0x0D8BBD;
constexpr int TEXT_HEIGHT = 20;
constexpr int MARGIN = 5;
constexpr int HIDDEN_Y = Global::STAGEH + 20;
} // namespace

void ModeUnlocked::_init() {
    const std::string news = "Skirmish mode '" + Global::getSkirmishTitle(_modeID) + "' has been unlocked!";
    // Made before the box, whose width comes from the text, but added after it so that the words
    // are drawn on top.
    auto text = std::make_unique<TextField>(0, TEXT_HEIGHT, news, Global::ALAGARDOUTLINEDFONT);
    text->setAutoSize(AutoSize::Horizontal);

    auto* box = add<Box>(BOX_COLOUR, text->width() + 2 * MARGIN, TEXT_HEIGHT + 2 * MARGIN, /*shadow=*/true,
                         /*darkShadow=*/true);
    box->setX(centredIn(Global::stageW(), box->boxW()));
    addChild(std::move(text))->setPosition(box->x() + MARGIN, MARGIN);
    setY(HIDDEN_Y);
}
