/*
 * Puts a button at the back and lays an untouchable sprite over it with the caption, the level
 * number and a row of shields. The rating is worked out once, in the constructor, from the level's
 * flag count and the flags lost there. A click on the button stops here and goes up again as the
 * icon's own event, so a listener above finds the icon as its target.
 */
#include "screens/LevelIcon.h"

#include "data/EventNames.h"
#include "data/Levels.h"
#include "data/Maths.h"
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "screens/IconGrid.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/PixelButton.h"

namespace {

constexpr Rect CAPTION{0, 0, IconGrid::ICON_SIZE, 16};
constexpr Rect NUMBER{0, 10, IconGrid::ICON_SIZE, 20};
constexpr int SHIELD_GAP = 2;

} // namespace

LevelIcon::LevelIcon(int chapter, int level)
    : _level(level), _button(add<PixelButton>("levelicon")), _markings(add<Sprite>()) {
    // The markings cover the button, so they must let touches through to it.
    _markings->setTouchable(false);
    addLabel(*_markings, CAPTION, "LEVEL", Global::SMALLOUTLINEDFONT)->setAlign(HAlign::Centre, VAlign::Top);
    addLabel(*_markings, NUMBER, std::to_string(level), Global::C64FONT);
    const int flags = Global::levelSetup(chapter, level).flagCount();
    _addShields(Global::getRating(flags, Settings::getFlagsLost(chapter, level)));

    _button->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [this](Event& click) {
        click.stopPropagation();
        dispatchEventWith(Global::EVENT_LEVELICON_CLICK, BUBBLES);
    });
}

void LevelIcon::addControls() {
    _button->enableControls();
    _markings->setAlpha(1);
}

void LevelIcon::removeControls() {
    _button->disableControls();
    _markings->setAlpha(0.5);
}

// A rating of 2 gives places 0 and 1 the metal of rating 2 and leaves the places after them empty.
void LevelIcon::_addShields(int rating) {
    double x = SHIELD_GAP;
    for (int place = 0; place < Global::BEST_RATING; ++place) {
        auto* shield =
            _markings->add<Image>("misc/small-shield-" + (place < rating ? Global::metalOf(rating) : "empty"));
        shield->setPosition(x, IconGrid::ICON_SIZE - shield->height() - SHIELD_GAP);
        x += shield->width() + SHIELD_GAP;
    }
}
