#pragma once

#include "engine/core/EventDispatcher.h"

#include <string_view>

// The network on which the player can share a link. Every dialog ends in one of three later events on this object.
class SocialNetwork : public EventDispatcher {
public:
    static constexpr std::string_view SHARE_COMPLETED = "Share Completed";
    static constexpr std::string_view SHARE_CANCELLED = "Share Cancelled";
    static constexpr std::string_view SHARE_FAILED = "Share Error";

    virtual bool isSupported() const = 0;
    // The number of the error, or 0.
    virtual int initialise(std::string_view applicationId) = 0;
    virtual bool canShareLinks() const = 0;
    virtual void shareLink(std::string_view url) = 0;
};
