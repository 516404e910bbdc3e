/*
 * Opens the window and puts the stage on it in two passes. The stage is first rendered to a draw
 * list at a whole scale, and the list is drawn onto an off-screen canvas; the canvas is then
 * copied to the view port and presented. The list last shown is kept, and an equal one ends the
 * work early unless the picture was invalidated. The other methods rely on open() having
 * succeeded.
 */
#include "desktop/Window.h"

#include "engine/core/Numbers.h"
#include "engine/display/Stage.h"

namespace {

constexpr DeviceShell::Size SMALLEST{683, 384};

bool findDisplay() {
#ifdef __linux__
    // Wayland cannot be there without this folder, and looking for it would add its own complaint to ours.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // SDL falls back on these by itself when it finds no display, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// Room of 1920 by 1040 gives min(2, 2), so the window opens at 1366 by 768. If the query fails the
// room stays zero, and the scale is still 1.
int largestScaleThatFits() {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    return std::max(1, std::min(room.w / SMALLEST.width, room.h / SMALLEST.height));
}

} // namespace

bool Window::open() {
    if (!findDisplay()) {
        // Set here because a refused driver, unlike a failed start, leaves no error of its own.
        SDL_SetError("there is no display");
        return false;
    }

    const int scale = largestScaleThatFits();
    _window.reset(SDL_CreateWindow("Velkarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SMALLEST.width * scale,
                                   SMALLEST.height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Each step needs the one before it; after a failure the rest are skipped and _renderer stays
    // empty.
    if (_window)
        _screen.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (_screen)
        _renderer.emplace(_screen.get());
    return _renderer.has_value();
}

DeviceShell::Size Window::screenSize() const {
    Size size;
    SDL_GetRendererOutputSize(_screen.get(), &size.width, &size.height);
    return size;
}

void Window::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::openUrl(std::string_view url) {
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

Rect Window::area() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {0, 0, width, height};
}

void Window::show(const Stage& stage, const Rect& viewPort) {
    // Rounded up, so the canvas is shrunk and not enlarged: a stage 400 high in a view port 1000
    // high gives 2.5, so 3, and a canvas 1200 high.
    const int scale = std::max(1, toInt(std::ceil(viewPort.height / stage.area().height)));
    stage.render(_frame, scale);
    if (_valid && _frame.looksLike(_shown))
        return;

    const SDL_Rect place{toInt(viewPort.x), toInt(viewPort.y), toInt(viewPort.width), toInt(viewPort.height)};
    SDL_Renderer* screen = _screen.get();
    SDL_SetRenderTarget(screen, _canvasOfSize(toInt(stage.area().width) * scale, toInt(stage.area().height) * scale));
    _renderer->draw(_frame);
    SDL_SetRenderTarget(screen, nullptr);
    SDL_SetRenderDrawColor(screen, 0, 0, 0, 0xFF);
    // The back buffer's contents are undefined after a present, so the bars are painted again each
    // time.
    SDL_RenderClear(screen);
    SDL_RenderCopy(screen, _canvas.get(), nullptr, &place);
    SDL_RenderPresent(screen);

    // _shown takes the list just drawn, and the older list becomes the one that the next render
    // writes to.
    std::swap(_frame, _shown);
    _valid = true;
}

SDL_Texture* Window::_canvasOfSize(int width, int height) {
    int currentHeight = 0;
    if (_canvas)
        SDL_QueryTexture(_canvas.get(), nullptr, nullptr, nullptr, &currentHeight);
    // Height alone is compared, which is enough while the stage keeps its shape. Without a canvas
    // it is 0, so one is made.
    if (currentHeight != height) {
        _canvas.reset(
            SDL_CreateTexture(_screen.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetTextureScaleMode(_canvas.get(), SDL_ScaleModeLinear);
    }
    return _canvas.get();
}
