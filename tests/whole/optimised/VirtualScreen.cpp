/*
 * Starts an X server without a monitor, and lets a test look at its screen and act on it. The
 * constructor learns the display from the server's output and opens a connection, through which
 * find reads the pixels and askToClose sends its message. Clicks and window changes go through
 * xdotool, which is pointed at the same display.
 */
#include "whole/optimised/VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <sstream>

VirtualScreen::VirtualScreen(const std::string& folder)
    : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
               std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24"},
              folder + "/xvfb.log") {
    // It prints the number of the free display that it has found once it is ready.
    eventually([this] {
        std::istringstream output(_server.output());
        // A line that ends with the file may be only half written, as "1" of "12", so it waits for
        // the next turn. Other messages share the log, hence the test for a digit.
        for (std::string line; !_display && std::getline(output, line) && !output.eof();)
            if (!line.empty() && std::isdigit(line[0]) && (_display = XOpenDisplay((":" + line).c_str())))
                _setting = "DISPLAY=:" + line;
        // Also stops if the server dies; the setting then stays empty.
        return _display || _server.exitCode();
    });
}

VirtualScreen::~VirtualScreen() {
    if (_display)
        XCloseDisplay(_display);
}

std::optional<VirtualScreen::Pixel> VirtualScreen::find(const std::vector<Pixel>& picture) const {
    XImage* screen = XGetImage(_display, DefaultRootWindow(_display), 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
    const auto showsAt = [&](int left, int top) {
        return std::ranges::all_of(picture, [&](const Pixel& pixel) {
            const int x = left + pixel.x, y = top + pixel.y;
            return x < WIDTH && y < HEIGHT && XGetPixel(screen, x, y) == pixel.colour;
        });
    };
    std::optional<Pixel> place;
    // Goes row by row from the top left and stops at the first match. If the screen were 1000
    // wide, 2500 would stand for x 500, y 2.
    for (int at = 0; at < WIDTH * HEIGHT && !place; ++at)
        if (showsAt(at % WIDTH, at / WIDTH))
            place = Pixel{at % WIDTH, at / WIDTH};
    XDestroyImage(screen);
    return place;
}

std::string VirtualScreen::xdotool(const std::string& command) const {
    // The setting in front gives DISPLAY to this one command. A shell reads the line, so quotes
    // within the command work.
    std::FILE* pipe = popen((_setting + " xdotool " + command).c_str(), "r");
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(character);
    pclose(pipe);
    return output;
}

void VirtualScreen::askToClose(unsigned long window) const {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(_display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    XSendEvent(_display, window, False, NoEventMask, &event);
    // Waits until the server has handled the message, which could otherwise linger in the
    // connection's buffer.
    XSync(_display, False);
}
