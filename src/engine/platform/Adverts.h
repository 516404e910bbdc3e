#pragma once

#include "engine/core/EventDispatcher.h"

#include <string_view>

// Rewarded video adverts, one at a time. What becomes of an advert arrives later, as events on this object.
class Adverts : public EventDispatcher {
public:
    static constexpr std::string_view LOADED = "Advert Loaded";
    static constexpr std::string_view FAILED = "Advert Error";
    static constexpr std::string_view OPENED = "Advert Opened";
    static constexpr std::string_view CLOSED = "Advert Closed";
    // Carries a Reward.
    static constexpr std::string_view REWARD = "Advert Reward";

    struct Reward {
        double amount = 0;
    };

    virtual bool isSupported() const = 0;
    // "Android" on that system; the identifiers differ there.
    virtual std::string_view implementation() const = 0;
    virtual void initialise(std::string_view applicationId) = 0;

    virtual bool supportsRewardedVideo() const = 0;
    // Starts on a new advert, in place of the last one.
    virtual void load(std::string_view unitId) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};
