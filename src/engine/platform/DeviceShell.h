#pragma once

#include "engine/core/EventDispatcher.h"

#include <string_view>

// The device around the game: what kind it is, its screen, and its browser.
class DeviceShell : public EventDispatcher {
public:
    // The screen has another size.
    static constexpr std::string_view RESIZE = "Shell Resize";
    // The game went to the background, and came back.
    static constexpr std::string_view DEACTIVATE = "Shell Deactivate";
    static constexpr std::string_view ACTIVATE = "Shell Activate";

    enum class Kind { Desktop, Android, IOS };

    // In device pixels.
    struct Size {
        int width = 0;
        int height = 0;
    };

    virtual Kind kind() const = 0;
    virtual Size screenSize() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void enableBackButton() = 0;
    // Hides the system bars and reaches into the cut-outs of the short edges. True when a RESIZE will answer.
    virtual bool requestImmersiveDisplay() = 0;
    // True when a browser took the address.
    virtual bool openUrl(std::string_view url) = 0;
};
