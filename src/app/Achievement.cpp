/*
 * Announces medals one at a time from a queue of keys. A frame listener takes the next key only
 * while the strip is hidden, so the strip's visibility doubles as the busy flag. Each announcement
 * is a chain of tweens: the strip slides up, flashes white, waits, slides down and hides itself.
 * The same listener advances those tweens.
 */
#include "app/Achievement.h"

#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "services/Audio.h"
#include "widgets/Placing.h"

namespace {

constexpr int FIRST_WIDTH = 50;
constexpr int STRIP_HEIGHT = 14;
constexpr int PADDING = 6;
constexpr Colour RISING_TEXT = 0x555555;
constexpr double STANDING_SECONDS = 2;

std::string pictureOf(int medalValue) {
    return "medals/" + Global::metalOf(medalValue) + "-medal-small";
}

} // namespace

void Achievement::_init() {
    setTouchable(false);
    _strip = add<Sprite>();
    _strip->setY(Global::STAGEH);
    _strip->setVisible(false);

    _achievementBG = _strip->add<Quad>(FIRST_WIDTH, STRIP_HEIGHT, Global::COL_BLACK);
    _achievementImage = _strip->add<Image>(pictureOf(1));
    _achievementImage->setPosition(1, 1);
    _achievementText = _strip->add<TextField>(0, STRIP_HEIGHT, "", Global::SMALLFONT);
    _achievementText->setAlign(HAlign::Left, VAlign::Top);
    _achievementText->setAutoSize(AutoSize::Horizontal);
    // Worked out once, from the picture of medal value 1. Later pictures do not move the text.
    _achievementText->setPosition(_achievementImage->bounds().right() + 2, _achievementImage->y());
    // Added last, so that it covers the picture and the text while it flashes.
    _achievementFG = _strip->add<Quad>(FIRST_WIDTH, STRIP_HEIGHT, Global::COL_WHITE);

    stage()->addEventListener(Event::ENTER_FRAME, this, &Achievement::_main);
}

void Achievement::_main() {
    _tweens.advanceTime(Global::TIMEDELTA);
    if (!_strip->visible() && !_queue.empty())
        _triggerNextAchievement();
}

void Achievement::_triggerNextAchievement() {
    _achievementFG->setAlpha(0);
    _achievementImage->setAlpha(0.5);
    _achievementText->setColour(RISING_TEXT);
    _strip->setVisible(true);
    _updateAchievementVisuals(_queue.front());
    _queue.pop_front();
    _tweens.tween(_strip, Global::SPEED_FAST).y(Global::STAGEH - STRIP_HEIGHT).onComplete([this] {
        _onAchievementSlideIn();
    });
}

void Achievement::_updateAchievementVisuals(std::string_view medalKey) {
    _achievementImage->setTexture(pictureOf(Global::getMedalValue(medalKey)));
    _achievementText->setText(Global::getMedalName(medalKey));
    // The padding of 6 takes in the 1 pixel left of the picture and the 2 before the text, which
    // leaves 3 at the right end. A picture 12 wide and a text 80 wide give 98.
    const double width = _achievementImage->width() + _achievementText->textBounds().width + PADDING;
    _achievementBG->setWidth(width);
    _achievementFG->setWidth(width);
    centreAcrossStage(*_strip);
}

void Achievement::_onAchievementSlideIn() {
    _achievementFG->setAlpha(1);
    _tweens.tween(_achievementFG, Global::SPEED_FAST).alpha(0);
    _achievementText->setColour(Global::COL_WHITE);
    _achievementImage->setAlpha(1);
    Audio::playSFX(Audio::SFX_ACHIEVEMENT);
    // The two seconds run from the strip's arrival, alongside the flash and not after it.
    _tweens.tween(_strip, Global::SPEED_FAST).y(Global::STAGEH).delay(STANDING_SECONDS).onComplete([this] {
        _strip->setVisible(false);
    });
}
