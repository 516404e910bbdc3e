/*
 * Shows the score, the coins and the gems as numbers that lag behind the true values and catch up
 * over the updates. The caller passes the true values to updateHeader each frame, and each Counter
 * remembers only what is on show. The texts are then placed again, since their widths change with
 * their digits.
 */
#include "battle/hud/HeaderBar.h"

#include "data/Layout.h"
#include "data/ScreenWords.h"
#include "data/Texts.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "widgets/Placing.h"
#include "widgets/SparkleArea.h"

namespace {

constexpr int ICON_SPACE = 24; // From the edge of the stage to the number.
constexpr int ICON_MARGIN = 2;
constexpr int PURSE_Y = 1;
constexpr int SCORE_Y = 3;
constexpr int SPARKLE_DENSITY = 3;
constexpr int SCORE_EASING = 5; // Each frame the score closes one part in this many of its gap.

TextField* addNumber(Sprite& parent, double y) {
    auto* text = parent.add<TextField>(0, 0, "0", Global::EIGHTBITLIMITSHADOWEDFONT);
    text->setAutoSize(AutoSize::Both);
    text->setY(y);
    return text;
}

// Gives 1, 0 or -1, so coins and gems roll one at a time, up or down.
int stepToward(int target, int from) {
    return (target > from) - (target < from);
}

} // namespace

HeaderBar::HeaderBar(bool coinsAvailable, bool gemsAvailable)
    : _coinsAvailable(coinsAvailable), _gemsAvailable(gemsAvailable) {
    setTouchable(false);
}

void HeaderBar::updateHeader(int score, int coins, int gems, bool moneyBlessed) {
    // A gap of 23 adds 4. A gap under 5 would divide to 0, so at least 1 is added and the number
    // still arrives. It only rolls upward: a lower score leaves it as it is.
    if (score > _score.shown)
        _score.add(std::max(1, (score - _score.shown) / SCORE_EASING));
    _coins.add(stepToward(coins, _coins.shown));
    _gems.add(stepToward(gems, _gems.shown));
    // Nothing hides the part again, so it stays even if the gems go back to 0.
    if (gems > 0)
        _gemPart->setVisible(true);
    _alignTexts();
    _sparkleArea->updateSparkle(moneyBlessed);
}

void HeaderBar::_init() {
    _score.text = addNumber(*this, SCORE_Y);

    // Built even when it is to be hidden, because updateHeader writes to its text and the sparkles
    // take their size from its icon.
    auto* coinPart = add<Sprite>();
    coinPart->setVisible(_coinsAvailable);
    _coins.text = addNumber(*coinPart, PURSE_Y);
    _coins.text->setX(ICON_SPACE);
    auto* coinIcon = coinPart->add<Image>("game/headerbar-icon-coin");
    coinIcon->setPosition(ICON_MARGIN, PURSE_Y);

    _gemPart = add<Sprite>();
    _gemPart->setVisible(_gemsAvailable);
    _gems.text = addNumber(*_gemPart, PURSE_Y);
    auto* gemIcon = _gemPart->add<Image>("game/headerbar-icon-gem");
    gemIcon->setPosition(Global::stageW() - gemIcon->width() - ICON_MARGIN, PURSE_Y);

    _sparkleArea = add<SparkleArea>(coinIcon->width(), coinIcon->height(), SPARKLE_DENSITY);
    // The coin part stays at the bar's origin, so the icon's position inside it also holds for the
    // bar.
    _sparkleArea->setPosition(coinIcon->position());
    _alignTexts();
}

// Leaves the text alone when nothing changes, which spares setting it anew on every frame.
void HeaderBar::Counter::add(int amount) {
    if (amount == 0)
        return;
    shown += amount;
    text->setText(Global::formatDigits(shown));
}

void HeaderBar::_alignTexts() {
    centreAcrossStage(*_score.text);
    // Set by its own width, so the number's right edge stays put as digits are added.
    _gems.text->setX(Global::stageW() - _gems.text->width() - ICON_SPACE);
}
