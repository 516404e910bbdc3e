/*
 * Starts the desktop game and runs it until the window is closed. It checks for the assets, opens
 * the window, installs the platform's services and then enters the loop. Each pass lays out the
 * fingers, takes events, runs the updates that are due, shows the stage and sleeps until the next
 * update. Updates follow the clock and not the frames, so a slow frame can be followed by several.
 */
#include "app/Start.h"
#include "desktop/DesktopServices.h"
#include "desktop/Fingers.h"
#include "desktop/FolderGameServices.h"
#include "desktop/FramePacer.h"
#include "desktop/HouseAdverts.h"
#include "desktop/Recordings.h"
#include "desktop/SdlSoundDevice.h"
#include "desktop/Window.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/FolderStorage.h"
#include "engine/platform/Platform.h"

#include <filesystem>
#include <random>
#include <thread>
#include <utility>

namespace {

// SDL hands over a string that the caller must free, or null. The result is copied from it before
// the pointer releases it.
std::string folderOr(char* fromSdl, const char* otherwise) {
    const SdlPointer<char> folder(fromSdl);
    return folder ? folder.get() : otherwise;
}

// With an error code these checks answer false for an unreadable folder instead of throwing.
bool holdsAssets(const std::string& folder) {
    std::error_code unreadable;
    return std::filesystem::exists(folder + "/textures/battle.xml", unreadable) &&
           std::filesystem::exists(folder + "/fonts", unreadable);
}

// False once the player has closed the window.
bool takeEvents(Window& window, Fingers& fingers) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        // A reset of render targets loses the canvas's contents, so an unchanged picture must be
        // drawn again too.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET)
            window.invalidate();
        fingers.handle(event);
    }
    return true;
}

void play(Start& game, Window& window) {
    const Stage& stage = *game.stage();
    Fingers fingers;
    FramePacer pacer(std::chrono::steady_clock::now());
    bool pagesRead = false;
    for (;;) {
        const Rect area = window.area();
        // Touches arrive in the mouse's units, so this layout uses the window's area; drawing
        // below uses the output size in pixels. On a dense display the two differ.
        fingers.setLayout(area, game.viewPort(area.width, area.height), {stage.area().width, stage.area().height});
        if (!takeEvents(window, fingers))
            return;

        // Touches are handed over inside the loop, just before a step, so a pass with no update
        // due leaves them with the fingers.
        for (int due = pacer.takeDueUpdates(std::chrono::steady_clock::now()); due > 0; --due) {
            for (const Touch& touch : fingers.take())
                game.touch(touch);
            game.step();
        }

        // The launch screen is still up. A page that was left until it is first drawn would stall play.
        if (game.root() && !std::exchange(pagesRead, true))
            window.prepare(AssetStore::get().pages());

        const DeviceShell::Size screen = window.screenSize();
        window.show(stage, game.viewPort(screen.width, screen.height));
        std::this_thread::sleep_until(pacer.nextUpdateAt());
    }
}

int run() {
    const std::string assets = folderOr(SDL_GetBasePath(), "./") + "assets";
    if (!holdsAssets(assets)) {
        trace("Velkarrow cannot find its pictures and fonts in " + assets);
        return EXIT_FAILURE;
    }
    Window window;
    if (!window.open()) {
        trace(std::string("Velkarrow cannot open its window: ") + SDL_GetError());
        return EXIT_FAILURE;
    }

    const std::string saves = folderOr(SDL_GetPrefPath("", "velkarrow"), "./velkarrow/");
    FolderStorage storage(saves);
    // The folder already ends in a separator, both from SDL and in the fallback, so the name is
    // simply appended.
    FolderStorage cloudFolder(saves + "cloud");
    FolderGameServices gameServices(cloudFolder);
    SystemClock clock;
    SdlSoundDevice sound(embeddedSounds());
    HouseAdverts adverts;
    BrowserSharing sharing;
    NoPlayServices playServices;
    // The services are locals passed by address. They are declared before the game, so they are
    // destroyed after it.
    Platform::install({&storage, &clock, &sound, &window, &gameServices, &adverts, &sharing, &playServices});
    Random::seed(std::random_device()());

    Start game(assets);
    adverts.showOn(*game.stage());
    play(game, window);
    return EXIT_SUCCESS;
}

} // namespace

int main(int, char*[]) {
    // run() is a function of its own so that its window, textures and sound are gone before
    // SDL_Quit.
    const int status = run();
    SDL_Quit();
    return status;
}
