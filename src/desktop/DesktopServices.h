#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/PlayServices.h"
#include "engine/platform/SocialNetwork.h"

// The desktop's short answers to what the game asks of its platform.

class SystemClock final : public Clock {
public:
    double millisecondsSinceEpoch() const override;
    std::int64_t steadyMilliseconds() const override;
};

// Opens the link in the browser, for the player to pass on. Nothing tells us of a post, so none is ever reported.
class BrowserSharing final : public SocialNetwork {
public:
    bool isSupported() const override { return true; }
    int initialise(std::string_view) override { return 0; }
    bool canShareLinks() const override { return true; }
    void shareLink(std::string_view url) override;
};

class NoPlayServices final : public PlayServices {
public:
    Availability check() override { return Availability::Unavailable; }
    void showErrorDialog() override {}
};
