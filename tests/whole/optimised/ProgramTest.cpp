#include "data/ScreenWords.h"
#include "data/Tuning.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "services/Log.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"
#include "whole/optimised/VirtualScreen.h"

#include <gmock/gmock.h>

// The program as it ships, run as a player runs it. Nothing here waits for a time: the test looks at the screen for the
// game's own pictures, and at the files that the game saves.

namespace {

using Picture = std::vector<VirtualScreen::Pixel>;

// The pixels that hide whatever is behind them.
Picture opaquePixelsOf(std::string_view texture) {
    Harness studio;
    Quad* backdrop = studio.show<Quad>(100, 100);
    const Image* image = studio.show<Image>(texture);
    Picture picture;
    for (int y = 0; y < image->height(); y += 2) {
        for (int x = 0; x < image->width(); x += 2) {
            backdrop->setColour(Global::COL_BLACK);
            const Colour colour = studio.pixel(x, y);
            backdrop->setColour(Global::COL_WHITE);
            if (studio.pixel(x, y) == colour)
                picture.push_back({x, y, colour});
        }
    }
    return picture;
}

struct Program : testing::Test {
    // On a machine without a sound card, with the temporary folder for the player's data.
    Process& start(const std::string& path, const std::string& display) {
        return game.emplace(std::vector<std::string>{"env", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u",
                                                     "SDL_VIDEODRIVER", display, "SDL_AUDIODRIVER=none",
                                                     "XDG_DATA_HOME=" + folder.path(), path},
                            folder.path() + "/game.log");
    }

    bool ends() {
        return eventually([&] { return game->exitCode().has_value(); });
    }

    void expectRefusal(const std::string& reason) {
        ASSERT_TRUE(ends());
        EXPECT_EQ(game->exitCode(), EXIT_FAILURE);
        EXPECT_THAT(game->output(), testing::MatchesRegex("[^\n]*" + reason + "[^\n]*\n"));
    }

    TemporaryFolder folder;
    std::optional<Process> game;
};

TEST_F(Program, WithoutADisplaySaysSoInOneLine) {
    start(GAME_PROGRAM, "DISPLAY=");
    expectRefusal("there is no display");
}

TEST_F(Program, WithoutItsAssetsSaysSoInOneLine) {
    std::filesystem::copy(GAME_PROGRAM, folder.path() + "/alone");
    start(folder.path() + "/alone", "DISPLAY=");
    expectRefusal("cannot find its pictures");
}

struct ProgramInAWindow : Program {
    ~ProgramInAWindow() override { game.reset(); }

    // False at once if the game has died.
    bool await(const std::function<bool()>& holds) {
        return eventually([&] { return game->exitCode() || holds(); }) && !game->exitCode();
    }

    void click(int x, int y) {
        screen.xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }

    // A button may show before it listens, so it is clicked for as long as it takes.
    bool clickUntil(std::string_view button, const std::function<bool()>& done) {
        const Picture picture = opaquePixelsOf(button);
        const VirtualScreen::Pixel middle = picture.at(picture.size() / 2);
        return await([&] {
            if (done())
                return true;
            if (const auto place = screen.find(picture))
                click(place->x + middle.x, place->y + middle.y);
            return false;
        });
    }

    bool clickUntil(std::string_view button, std::string_view next) {
        return clickUntil(button, [this, picture = opaquePixelsOf(next)] { return screen.find(picture).has_value(); });
    }

    // As the game would read them at its next launch.
    int fromTheSaves(int (*read)()) {
        const TemporaryFolder copy;
        for (const char* file : {"/file1.dat", "/file2.dat"})
            if (const std::string path = folder.path() + "/velkarrow" + file; std::filesystem::exists(path))
                std::filesystem::copy(path, copy.path());
        const Harness reader({.saveFolder = copy.path()});
        return read();
    }

    VirtualScreen screen{folder.path()};
};

int rocksDropped() {
    return Log::readMedalValueFromDB("um#use#standard");
}

TEST_F(ProgramInAWindow, IsPlayedFromItsLaunchToADroppedRockAndClosed) {
    ASSERT_NE(screen.setting(), "") << "Xvfb did not start";
    start(GAME_PROGRAM, screen.setting());
    ASSERT_TRUE(clickUntil("buttons/buttonicon-campaign-small", "buttons/buttonicon-yes")) << game->output();

    // In a window of this shape the stage keeps its size, between black bars.
    constexpr int WIDTH = 683, BAR = 100;
    const std::string window = std::to_string(std::stoul(screen.xdotool("search --onlyvisible --name '^Velkarrow$'")));
    screen.xdotool("windowmove " + window + " 0 0 windowsize --sync " + window + " " + std::to_string(WIDTH) + " " +
                   std::to_string(Global::STAGEH + 2 * BAR));

    ASSERT_TRUE(clickUntil("buttons/buttonicon-yes", "buttons/buttonicon-continue")) << game->output();
    // Through the cutscene and the letter, to the first tutorial.
    ASSERT_TRUE(clickUntil("buttons/buttonicon-continue", "buttons/button-x-0")) << game->output();

    constexpr int WALL_TOP = 165;
    ASSERT_EQ(fromTheSaves(rocksDropped), 0);
    ASSERT_TRUE(clickUntil("buttons/button-x-0", [&] {
        click(WIDTH / 2, BAR + WALL_TOP);
        return fromTheSaves(rocksDropped) > 0;
    })) << game->output();

    screen.askToClose(std::stoul(window));
    ASSERT_TRUE(ends());
    EXPECT_EQ(game->exitCode(), EXIT_SUCCESS) << game->output();
    EXPECT_TRUE(fromTheSaves([] { return int{Settings::doesLocalSaveExist()}; }));
    EXPECT_GT(fromTheSaves(rocksDropped), 0);
}

} // namespace
