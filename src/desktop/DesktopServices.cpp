/*
 * Answers the game's questions about time from the standard clocks, and shares a link by opening
 * it through the platform's shell.
 */
#include "desktop/DesktopServices.h"

#include "engine/platform/Platform.h"

#include <chrono>

namespace {

template <class StandardClock>
std::int64_t millisecondsOn() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(StandardClock::now().time_since_epoch()).count();
}

} // namespace

double SystemClock::millisecondsSinceEpoch() const {
    return static_cast<double>(millisecondsOn<std::chrono::system_clock>());
}

// Counts from an arbitrary start, so only differences between two readings mean anything.
std::int64_t SystemClock::steadyMilliseconds() const {
    return millisecondsOn<std::chrono::steady_clock>();
}

void BrowserSharing::shareLink(std::string_view url) {
    const bool opened = Platform::shell().openUrl(url);
    // Even a link that opened reports SHARE_CANCELLED, because no post can be confirmed;
    // SHARE_FAILED means that it did not open.
    Platform::post([this, opened] { dispatchEventWith(opened ? SHARE_CANCELLED : SHARE_FAILED); });
}
