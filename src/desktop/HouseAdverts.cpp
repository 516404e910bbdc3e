/*
 * Plays a home-made advert through the same events as a rewarded video. load() makes one showing
 * ready, show() spends it and puts a card on the stage, and the card calls back once it closes,
 * saying whether it was watched to the end. The events go out through _post(), not from within the
 * call that causes them.
 */
#include "desktop/HouseAdverts.h"

#include "data/EventNames.h"
#include "data/ScreenWords.h"
#include "engine/display/Stage.h"
#include "engine/platform/Platform.h"
#include "widgets/Box.h"
#include "widgets/Builders.h"
#include "widgets/Fade.h"
#include "widgets/Placing.h"

namespace {

constexpr double SECONDS = 5;
constexpr double GEMS = 10;

constexpr Colour CARD_COLOUR = 0x4A3670;
constexpr int CARD_WIDTH = 400;
constexpr int CARD_HEIGHT = 300;
constexpr int MARGIN = 20;
constexpr int BAR_HEIGHT = 6;
constexpr Colour GOLD = 0xF6C945;

constexpr std::string_view PITCH = "Tired of walls? Sick of rocks?\n"
                                   "JOIN THE HORDE TODAY!\n\n"
                                   "Fresh air. Plenty of climbing. A flag of your very own.\n"
                                   "Helmets not guaranteed. Nor is anything.";

// The gold bar is also the timer: its tween runs for SECONDS, and its completion closes the card
// as watched, while the close button closes it as unwatched.
class AdvertCard : public Sprite {
public:
    explicit AdvertCard(std::function<void(bool watched)> onClosed) : _onClosed(std::move(onClosed)) {}

private:
    void _init() override {
        addDarkScreen(*this);
        const Rect card = middleOfStage(CARD_WIDTH, CARD_HEIGHT);
        add<Box>(CARD_COLOUR, CARD_WIDTH, CARD_HEIGHT, /*shadow=*/true, /*darkShadow=*/true)
            ->setPosition(card.corner());

        auto* logo = add<Image>("misc/main-logo-small");
        centreAcrossStage(*logo);
        logo->setY(card.y + MARGIN);

        // Sits inside the card's margins: 400 - 2 * 20 = 360 wide, with its top 26 above the
        // card's bottom edge.
        const Rect bar{card.x + MARGIN, card.bottom() - MARGIN - BAR_HEIGHT, CARD_WIDTH - 2 * MARGIN, BAR_HEIGHT};
        // The pitch gets whatever height is left between the logo and the bar.
        const double textTop = logo->bounds().bottom();
        addLabel(*this, {bar.x, textTop, bar.width, bar.y - textTop}, PITCH, Global::ALAGARDOUTLINEDFONT);

        addQuad(*this, bar, Global::COL_BLACK);
        Quad* progress = addQuad(*this, bar, GOLD);
        progress->setScaleX(0);
        _tweens.tween(progress, SECONDS).scaleX(1).onComplete([this] { _close(true); });
        // Time moves by a fixed step on each stage frame, so the countdown follows the game's
        // frames and not the wall clock.
        stage()->addEventListener(Event::ENTER_FRAME, this, [this] { _tweens.advanceTime(Global::TIMEDELTA); });

        addCloseButton(*this, card)->addEventListener(Global::EVENT_PIXELBUTTON_CLICK, this, [this] { _close(false); });
    }

    void _close(bool watched) {
        removeFromParent();
        _onClosed(watched);
    }

    std::function<void(bool)> _onClosed;
    Scheduler _tweens{this};
};

} // namespace

void HouseAdverts::load(std::string_view) {
    _loaded = true;
    _post(LOADED);
}

void HouseAdverts::show() {
    // Fails without a load() since the last showing, or without a stage from showOn().
    if (!_loaded || !_stage)
        return _post(FAILED);
    _loaded = false;
    _post(OPENED);
    _stage->add<AdvertCard>([this](bool watched) {
        // REWARD is posted ahead of CLOSED; a card closed early posts CLOSED alone.
        if (watched)
            _post(REWARD, Reward{GEMS});
        _post(CLOSED);
    });
}

void HouseAdverts::_post(std::string_view event, std::any data) {
    // The event's name is captured as a view, not copied, so its text must live until the posted
    // call runs.
    Platform::post([this, event, data = std::move(data)] { dispatchEventWith(event, false, data); });
}
