#pragma once

#include "whole/optimised/Process.h"

#include <cstdint>

struct _XDisplay;

// An X server of its own, with nothing on it but the game: no window manager either.
class VirtualScreen {
public:
    struct Pixel {
        int x = 0;
        int y = 0;
        std::uint32_t colour = 0;
    };
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;

    // Keeps its logs in the folder.
    explicit VirtualScreen(const std::string& folder);
    ~VirtualScreen();

    // "DISPLAY=:n", or empty if the server would not start.
    const std::string& setting() const { return _setting; }
    // Where those pixels show, as an offset to them; the topmost place, and then the leftmost.
    std::optional<Pixel> find(const std::vector<Pixel>& picture) const;

    // What xdotool prints for the command.
    std::string xdotool(const std::string& command) const;
    // As a window manager does when the close box is clicked.
    void askToClose(unsigned long window) const;

private:
    Process _server;
    std::string _setting;
    _XDisplay* _display = nullptr;
};
