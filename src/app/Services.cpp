/*
 * Brings the services up in an order that matters: the game's data and the settings come before
 * the sound, the log and the medals, and the player's saved game is loaded last. The social
 * network, Play Services and the adverts are optional. Each asks the platform what it offers, and
 * the game carries on where one is missing.
 */
#include "app/Services.h"

#include "data/Identifiers.h"
#include "data/RunState.h"
#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"
#include "services/Audio.h"
#include "services/GS.h"
#include "services/Log.h"
#include "services/Medals.h"
#include "services/Settings.h"

namespace {

void startSocialNetwork() {
    SocialNetwork& network = Platform::social();
    if (!network.isSupported())
        return;
    // Zero means success, and only then is the flag set. A failure is traced and does not stop the
    // start.
    if (const int error = network.initialise(Global::FACEBOOK_APP_ID))
        trace("Facebook API Error: " + std::to_string(error));
    else
        Global::setFbSupported(true);
}

void checkPlayServices() {
    using enum PlayServices::Availability;
    switch (Platform::playServices().check()) {
    case Available: return trace("Google Play Services are Available");
    case Recoverable: return Platform::playServices().showErrorDialog();
    case Unavailable: return trace("Google Play Services aren't available on this device");
    }
}

void startAdverts() {
    Adverts& adverts = Platform::adverts();
    if (!adverts.isSupported())
        return;
    // An implementation that does not call itself Android gets the iOS identifier.
    adverts.initialise(adverts.implementation() == "Android" ? Global::ANDROID_ADMOB_APP_ID : Global::IOS_ADMOB_APP_ID);
    Global::setAdsInitialized(true);
}

} // namespace

void startServices(const Documents& documents) {
    Global::init(documents);
    Settings::init();
    // Takes its volumes from the settings.
    Audio::init();
    Log::init();
    // Puts the stored counts into the log.
    Medals::init();
    GS::init();

    startSocialNetwork();
    checkPlayServices();
    startAdverts();

    Settings::loadLocalGame();
}
