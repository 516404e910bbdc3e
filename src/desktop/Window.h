#pragma once

#include "desktop/SdlRenderer.h"
#include "engine/platform/DeviceShell.h"

#include <optional>

class Stage;

// The game's window, which is all the device that a desktop has. The stage keeps the shape that the window opened
// with; in any other it is drawn at the next whole scale and shrunk to fit between black bars, so pixels stay even.
class Window final : public DeviceShell {
public:
    // False, with the reason in SDL_GetError, when there is no display.
    bool open();

    Kind kind() const override { return Kind::Desktop; }
    Size screenSize() const override;
    void setFullScreen(bool fullScreen) override;
    void enableBackButton() override {}
    bool requestImmersiveDisplay() override { return false; }
    bool openUrl(std::string_view url) override;

    // In the units of the mouse, which on a dense display are not pixels.
    Rect area() const;

    void prepare(const std::deque<Page>& pages) { _renderer->prepare(pages); }
    // Draws nothing when the picture would be the same as the last.
    void show(const Stage& stage, const Rect& viewPort);
    // The picture on the screen has been lost or has the wrong size.
    void invalidate() { _valid = false; }

private:
    SDL_Texture* _canvasOfSize(int width, int height);

    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _screen;
    SdlPointer<SDL_Texture> _canvas;
    std::optional<SdlRenderer> _renderer;
    DrawList _frame;
    DrawList _shown;
    bool _valid = false;
};
