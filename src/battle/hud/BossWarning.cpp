/*
 * Slides a flashing text down from above the stage, holds it there, then slides it back up as it
 * fades. One call of updateBossWarning a frame drives it all: the fade and the flash advance
 * together, and the fade decides which way the text moves.
 */
#include "battle/hud/BossWarning.h"

#include "data/EventNames.h"
#include "data/Layout.h"
#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/core/Numbers.h"
#include "engine/display/TextField.h"
#include "widgets/Placing.h"

namespace {

constexpr std::string_view WARNING = "Beware!\nA most foul foe approaches!";
constexpr int TEXT_WIDTH = 300;
constexpr int SHADOW_OFFSET = 3;
constexpr int ABOVE_CASTLE = 5;

constexpr int FADE_TIME = 20;
constexpr int FLASH_PERIOD = 3;
constexpr int SLIDE_SPEED = 10; // Pixels a frame.

} // namespace

BossWarning::BossWarning() : _fade(FADE_TIME), _flash(BannerFade::LIFE, FLASH_PERIOD) {
    setTouchable(false);
    setAlpha(0);
}

void BossWarning::updateBossWarning() {
    _fade.update();
    _flash.update();
    _infoText->setColour(_flash.isFlipped() ? Global::COL_GREY : Global::COL_WHITE);
    setAlpha(_fade.alpha());
    // The limits cut the last step short: from 138 toward an end at 145 it moves 7, not 10.
    setY(_fade.isLeaving() ? std::max<double>(y() - SLIDE_SPEED, _yStart) : std::min<double>(y() + SLIDE_SPEED, _yEnd));
    // With a fade of 20 this comes on the 379th update, when alpha has reached 0.
    if (_fade.hasJustGone())
        dispatchEventWith(Global::EVENT_EXIT_BOSSWARNING, BUBBLES);
}

void BossWarning::_init() {
    // The shadow is added first so that it lies under the white text. It keeps its colour, so no
    // pointer to it is needed.
    _addText(Global::COL_BLACK)->setPosition(SHADOW_OFFSET, SHADOW_OFFSET);
    _infoText = _addText(Global::COL_WHITE);
    _flash.start();

    // The height is known only once both texts are in. With a height of 50 and the castle at 200,
    // y runs from -50 to 145, and the foot rests at 195.
    _yStart = -toInt(height());
    _yEnd = _yStart + Global::castleY() - ABOVE_CASTLE;
    setY(_yStart);
    centreAcrossStage(*this);
}

TextField* BossWarning::_addText(Colour colour) {
    auto* text = add<TextField>(TEXT_WIDTH, 0, WARNING, Global::ALAGARDOUTLINEDFONT, colour);
    text->setAutoSize(AutoSize::Vertical);
    return text;
}
