/*
 * Offers gems for watching a rewarded advert and guides the player through the advert service's
 * answers. A click on the gem button removes it, switches the close button off and starts a
 * countdown; the service's events then change the text and shorten that countdown. update() must
 * run every frame, because it alone brings the close button back during a request. The reward is
 * added to the settings as soon as it is reported, and rewardSuccessful() tells the owner about it
 * afterwards.
 */
#include "panels/results/FreeGemScreen.h"

#include "data/EventNames.h"
#include "data/Identifiers.h"
#include "data/ScreenWords.h"
#include "engine/core/Numbers.h"
#include "engine/display/TextField.h"
#include "engine/platform/Platform.h"
#include "services/Audio.h"
#include "services/GS.h"
#include "services/Settings.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

#include <sstream>

namespace {

constexpr int WIDTH = 380;
constexpr int HEIGHT = 220;
constexpr int TITLE_DROP = 8;
constexpr Point GOBLIN{8, 40}; // From the box's corner, as is the text.
constexpr Rect INFO{190, 40, 180, 0};
constexpr Colour INFO_COLOUR = 0xBBBBBB;

// In frames: after an answer of the advert service, and when none comes.
constexpr int CLOSE_DELAY = 5;
constexpr int PATIENCE = 15 * Global::STAGE_FPS;

} // namespace

FreeGemScreen::FreeGemScreen() : Panel(Global::EVENT_EXIT_FREEGEMSCREEN) {}

void FreeGemScreen::update() {
    // Acts only on the step from 1 to 0, so a count of 5 brings the button back on the fifth
    // update and a count of 0 stays idle.
    if (_closeCountdown > 0 && --_closeCountdown == 0)
        _closeButton->setActive(true);
}

void FreeGemScreen::_init() {
    const Rect box = _addBox(Global::BOX_GREY, WIDTH, HEIGHT);
    _addTitle("Earn Some Free Gems", box, TITLE_DROP);
    auto* goblin = add<Image>("misc/goblin-dodgy");
    goblin->setScale(2);
    goblin->setPosition(box.corner() + GOBLIN);

    _info = addLabel(*this, INFO.movedBy(box.corner()),
                     "Pssst! Hey you!\nYou want 10 free gemstones? Just click the button below and watch a quick video "
                     "message. Come see me when you're done",
                     Global::ALAGARDFONT, INFO_COLOUR);
    _info->setAutoSize(AutoSize::Vertical);

    _freeGemButton = _addButton("button-round-lightblue", "tv", [this] { _requestAdvert(); });
    centreAcrossStage(*_freeGemButton);
    _freeGemButton->setY(box.bottom() - _freeGemButton->imgHeight() - 10);
    _closeButton = _addCloseButton(box);
}

// They only ever go off, as the panel ends.
void FreeGemScreen::_setControls(bool on) {
    Panel::_setControls(on);
    _closeButton->setActive(on);
    // Without this reset, a running countdown could switch the close button on again after the
    // controls went off.
    _closeCountdown = 0;
    // The service is shared and outlives the panel, so its listeners must go before the panel
    // does.
    Platform::adverts().removeEventListeners(this);
}

void FreeGemScreen::_requestAdvert() {
    Audio::playSFX(Audio::SFX_BUTTONCLICK);
    // With the button gone, one panel can make one request at most; another try needs the panel to
    // be opened anew.
    _freeGemButton->removeFromParent();
    _closeButton->setActive(false);

    Adverts& adverts = Platform::adverts();
    // Nothing has been registered yet at this point, and _say starts the short countdown, so the
    // player can leave soon after.
    if (!adverts.supportsRewardedVideo())
        return _say("Hmm... I seem to have misplaced the message! Why not come back later");

    _info->setText("Hang on a second! Let me get the message for you");
    // Set before load(), so that an answer arriving during that call can replace the long wait
    // with the short one. If no answer comes, the close button still returns.
    _closeCountdown = PATIENCE;
    adverts.addEventListener(Adverts::LOADED, this, &FreeGemScreen::_onLoaded);
    adverts.addEventListener(Adverts::OPENED, this, &FreeGemScreen::_onOpened);
    adverts.addEventListener(Adverts::FAILED, this, &FreeGemScreen::_onFailed);
    adverts.addEventListener(Adverts::CLOSED, this, &FreeGemScreen::_onClosed);
    adverts.addEventListener(Adverts::REWARD, this, &FreeGemScreen::_onReward);
    // Every implementation other than "Android" gets the iOS identifier.
    adverts.load(adverts.implementation() == "Android" ? Global::ANDROID_REWARD_AD_ID : Global::IOS_REWARD_AD_ID);
}

void FreeGemScreen::_onLoaded() {
    // A loaded event without an advert that is ready counts as a failure, so the player is told
    // instead of waiting.
    if (Platform::adverts().isLoaded())
        Platform::adverts().show();
    else
        _onFailed();
}

void FreeGemScreen::_onOpened() {
    // The button returns a few frames after the advert opens, so the panel can be closed even if
    // the service reports nothing more.
    _closeCountdown = CLOSE_DELAY;
}

void FreeGemScreen::_onFailed() {
    _say("Looks like something went wrong! No worries. You can always try again later");
}

void FreeGemScreen::_onClosed() {
    _say("OK no problem. We can always try again another time.\n");
}

void FreeGemScreen::_onReward(const Adverts::Reward& reward) {
    // The deal is done: nothing that the service says after it can pay again or take the good news back.
    Platform::adverts().removeEventListeners(this);
    Settings::addGems(toInt(reward.amount));
    GS::synchAllDataToCloud();
    // The owner reads this when the panel ends, to stop offering the deal.
    _rewardSuccessful = true;

    std::ostringstream line;
    line << "A deal's a deal.\nI've secretly added " << reward.amount
         << " gemstones to your treasury.\nShhh! Don't tell the game developers";
    _say(line.str());
}

void FreeGemScreen::_say(std::string_view line) {
    _info->setText(line);
    // Restarts the count with each message, so a second answer soon after the first delays the
    // button again.
    _closeCountdown = CLOSE_DELAY;
}
