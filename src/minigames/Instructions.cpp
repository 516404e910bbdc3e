/*
 * Lays out a card around a text whose height is known only after it has been set, so the box is
 * made first and resized afterwards.
 */
#include "minigames/Instructions.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "engine/core/Numbers.h"
#include "engine/display/TextField.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {
constexpr Point MARGIN{10, 20};
} // namespace

Instructions::Instructions(std::string_view text, int width)
    : Panel(Global::EVENT_EXIT_INSTRUCTIONS), _text(text), _xWidth(width) {}

void Instructions::_init() {
    // A provisional height of 40. A text 100 high later makes it 140, and a width of 400 leaves
    // 380 for the text.
    auto* box = add<Box>(Global::BOX_GREY, _xWidth, toInt(2 * MARGIN.y), /*shadow=*/true, /*darkShadow=*/true);
    TextField* text =
        addLabel(*this, {MARGIN.x, MARGIN.y, _xWidth - 2 * MARGIN.x, MARGIN.y}, _text, Global::ALAGARDOUTLINEDFONT);
    text->setAlign(HAlign::Centre, VAlign::Top);
    text->setAutoSize(AutoSize::Vertical);
    box->reSizeBox(_xWidth, toInt(text->textBounds().height + 2 * MARGIN.y));

    // Uses the final height, so it must follow the resize.
    setPosition(centredIn(Global::stageW(), box->width()), Global::STAGEH + box->height());
    _addCloseButton({0, 0, box->boxW(), box->boxH()});
}
