/*
 * Offers one button that shares the game's address through the platform's social network, and
 * reports the result in the panel's text. While a share is under way the controls are off and the
 * panel listens for three outcomes. Whichever arrives ends the listening and gives the controls
 * back.
 */
#include "panels/SocialMedia.h"

#include "data/EventNames.h"
#include "data/Identifiers.h"
#include "data/RunState.h"
#include "data/ScreenWords.h"
#include "engine/display/TextField.h"
#include "engine/platform/Platform.h"
#include "services/Audio.h"
#include "widgets/Builders.h"
#include "widgets/Placing.h"

namespace {
constexpr int WIDTH = 320;
constexpr int HEIGHT = 150;
constexpr Rect INFO{20, 18, 280, 80}; // From the box's corner.
} // namespace

SocialMedia::SocialMedia(std::string_view, std::string_view, int, std::string_view)
    : Panel(Global::EVENT_EXIT_SOCIALMEDIA) {}

void SocialMedia::_init() {
    const Rect box = _addBox(Global::BOX_DARK_GREY, WIDTH, HEIGHT);
    _addTitle("Share With Your Friends/Followers", box, 12);
    _info = addLabel(*this, INFO.movedBy(box.corner()),
                     Global::fbSupported() ? "Click the button below to share your progress on Facebook"
                                           : "Sorry. The Facebook function isn't supported on your device!",
                     Global::ALAGARDOUTLINEDFONT);
    _shareButton = _addButton("button", "share", [this] { _share(); });
    centreAcrossStage(*_shareButton);
    _shareButton->setY(box.bottom() - _shareButton->imgHeight() - 12);
    _closeButton = _addCloseButton(box);
    // Applies the rule for the share button from the start, so that it is inactive where Facebook
    // isn't supported.
    _setControls(true);
}

void SocialMedia::_setControls(bool on) {
    _closeButton->setActive(on);
    // Turning the controls back on must not wake a share button that the device can't serve.
    _shareButton->setActive(on && Global::fbSupported());
    Panel::_setControls(on);
}

void SocialMedia::_share() {
    Audio::playSFX(Audio::SFX_BUTTONCLICKEXIT);
    SocialNetwork& network = Platform::social();
    // Checked before the controls go off, since no outcome would come to turn them on again.
    if (!network.canShareLinks())
        return _info->setText("FB dialog cannot show!");

    _setControls(false);
    // Listening starts before the link is sent, so that an early outcome isn't missed.
    for (const auto outcome : {network.SHARE_COMPLETED, network.SHARE_CANCELLED, network.SHARE_FAILED})
        network.addEventListener(outcome, this, &SocialMedia::_onOutcome);
    network.shareLink(Global::WEBSITE_URL);
}

void SocialMedia::_onOutcome(Event& event) {
    // Drops all three listeners, not just the one that fired, or the next share would add to those
    // left over.
    Platform::social().removeEventListeners(this);
    _setControls(true);
    // Cancelling or failing leaves the text as it was, and the player can try again.
    if (event.type() == SocialNetwork::SHARE_COMPLETED)
        _info->setText("Posted successfully to Facebook!");
}
