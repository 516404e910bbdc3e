/*
 * Tests the desktop side without a window: the renderer draws onto a surface in memory, the frame
 * pacer is handed its times, and Fingers gets SDL events made by hand. The adverts, the sharing
 * and the cloud folder run inside a Harness, which supplies the stage, the platform and the
 * frames. Answers that arrive by event are collected by listeners and compared in order, so
 * listeners go on before the call they are to hear.
 */
#include "bake/Output.h"
#include "desktop/DesktopServices.h"
#include "desktop/Fingers.h"
#include "desktop/FolderGameServices.h"
#include "desktop/FramePacer.h"
#include "desktop/HouseAdverts.h"
#include "desktop/SdlRenderer.h"
#include "engine/assets/AssetStore.h"
#include "engine/display/Image.h"
#include "engine/platform/FolderStorage.h"
#include "services/GS.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(SdlRenderer, DrawsPreparedPagesWithoutGoingBackToTheDisk) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/red.png";
    bake::writePng(bake::Canvas(2, 2, bake::rgb(0xFF0000)), path);
    Harness game;
    ASSERT_TRUE(AssetStore::get().loadPicture("red", path));
    game.show<Image>("red");

    // The software renderer draws into this surface, so the surface is declared first and
    // destroyed last.
    const SdlPointer<SDL_Surface> film(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGB888));
    const SdlPointer<SDL_Renderer> software(SDL_CreateSoftwareRenderer(film.get()));
    SdlRenderer renderer(software.get());
    renderer.prepare({*AssetStore::get().texture("red").page});
    // With the file gone, the picture can come only from what prepare has loaded.
    std::filesystem::remove(path);

    DrawList list;
    game.stage().render(list, 1);
    renderer.draw(list);
    // SDL may hold draw commands back; the pixels can be read only after the flush.
    SDL_RenderFlush(software.get());
    EXPECT_EQ(*static_cast<const Colour*>(film->pixels) & 0xFFFFFF, 0xFF0000u);
}

TEST(FramePacer, GivesSixtyUpdatesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 59, 60, 75, 144, 240}) {
        const FramePacer::Time start{};
        FramePacer pacer(start);
        int updates = 0;
        // Each time is worked out from the start, multiplying before dividing, so rounding does
        // not add up and the last refresh falls on exactly ten seconds.
        for (int refresh = 0; refresh <= 10 * hertz; ++refresh)
            updates += pacer.takeDueUpdates(start + 1'000'000'000ns * refresh / hertz);
        // Ten seconds make 600 updates, and one more is due at time zero.
        EXPECT_EQ(updates, 601) << hertz;
    }
}

TEST(FramePacer, LetsAStallGoAndNeverWakesEarly) {
    FramePacer pacer({});
    const FramePacer::Time afterStall = FramePacer::Time{} + 3s;
    // Three seconds would be 180 updates; only one is given and the rest are dropped. The next is
    // due a sixtieth of a second later, about 16.7 ms, so 16 ms is still too soon.
    EXPECT_EQ(pacer.takeDueUpdates(afterStall), 1);
    EXPECT_EQ(pacer.takeDueUpdates(afterStall + 16ms), 0);
    // If nextUpdateAt were rounded down, a caller waking at that time would find nothing due.
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_EQ(pacer.takeDueUpdates(pacer.nextUpdateAt()), 1);
}

struct FingersTest : testing::Test {
    // The window is 1000 wide and the picture starts at 300 with two pixels to each stage unit, so
    // a window x of 320 becomes 10.
    FingersTest() { fingers.setLayout({0, 0, 1000, 200}, {300, 0, 400, 200}, {200, 100}); }

    void button(Uint32 type, int x, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
        fingers.handle({.button = {.type = type, .which = mouse, .button = which, .x = x}});
    }
    void motion(int x) { fingers.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x}}); }
    // SDL gives finger positions as fractions of the window: 0.5 is pixel 500.
    void finger(Uint32 type, int id, float x, SDL_TouchID device = 5) {
        fingers.handle({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x}});
    }
    // Each touch as its phase, finger and x.
    std::string frame() {
        std::string text;
        // Taking the touches empties the list, so each call shows only what is new. The letters
        // rely on the phases being numbered Began, Moved, Ended.
        for (const Touch& touch : fingers.take())
            text += "BME"[static_cast<int>(touch.phase)] + std::to_string(touch.id) + "@" +
                    std::to_string(static_cast<int>(touch.position.x)) + " ";
        return text;
    }

    Fingers fingers;
};

TEST_F(FingersTest, TheLeftButtonIsAFingerThatLandsRightInALetterbox) {
    motion(310);
    button(SDL_MOUSEBUTTONDOWN, 310, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 320);
    motion(330);
    motion(340);
    // Neither hovering nor the right button makes a touch, and the two moves become one at the
    // latest place, (340 - 300) / 2 = 20.
    EXPECT_EQ(frame(), "B0@10 M0@20 ");
    motion(342);
    button(SDL_MOUSEBUTTONUP, 342);
    EXPECT_EQ(frame(), "E0@21 ");
}

TEST_F(FingersTest, RealFingersAreNeverCountedTwice) {
    finger(SDL_FINGERDOWN, 70, 0.5f);
    button(SDL_MOUSEBUTTONDOWN, 500, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 71, 0.625f);
    finger(SDL_FINGERDOWN, 0, 0.5f, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, 70, 0.5f);
    // SDL repeats touches as mouse events and the mouse as touches; both copies carry special ids
    // and are dropped. Finger numbers start at 1, as 0 is the mouse. Pixel 625 gives 162.5, cut to
    // 162.
    EXPECT_EQ(frame(), "B1@100 B2@162 E1@100 ");
}

struct DesktopServices : testing::Test {
    void listenTo(EventDispatcher& service, std::initializer_list<std::string_view> events) {
        for (const std::string_view type : events)
            service.addEventListener(type, &service, [this](Event& event) { heard.emplace_back(event.type()); });
    }

    Harness game{{.width = 512}};
    std::vector<std::string_view> heard;
};

TEST_F(DesktopServices, TheHouseAdvertPaysOnlyWhenWatchedToTheEnd) {
    HouseAdverts adverts;
    adverts.showOn(game.stage());
    listenTo(adverts, {Adverts::LOADED, Adverts::OPENED, Adverts::REWARD, Adverts::CLOSED});
    double gems = 0;
    adverts.addEventListener(Adverts::REWARD, &adverts, [&](Event& e) { gems += e.data<Adverts::Reward>().amount; });

    // The first round closes the advert after 4.9 seconds and the second lets it run out. The
    // second that follows also shows that closing early brings no late reward.
    for (const bool patient : {false, true}) {
        adverts.load("");
        adverts.show();
        game.seconds(4.9);
        EXPECT_TRUE(game.overflowingTexts().empty());
        if (!patient)
            game.press("button-x");
        game.seconds(1);
        EXPECT_EQ(game.stage().numChildren(), 0);
    }
    EXPECT_EQ(heard, (std::vector{Adverts::LOADED, Adverts::OPENED, Adverts::CLOSED, Adverts::LOADED, Adverts::OPENED,
                                  Adverts::REWARD, Adverts::CLOSED}));
    EXPECT_EQ(gems, 10);
}

TEST_F(DesktopServices, SharingOpensTheBrowserAndNeverClaimsAPost) {
    BrowserSharing sharing;
    listenTo(sharing, {SocialNetwork::SHARE_COMPLETED, SocialNetwork::SHARE_CANCELLED});
    sharing.shareLink("https://velkarrow.example/");
    game.frames();
    EXPECT_EQ(game.platform.shell.openedUrls.size(), 1u);
    // The browser does not report whether anything was posted, so the share ends as cancelled even
    // though the page was opened.
    EXPECT_EQ(heard, std::vector{SocialNetwork::SHARE_CANCELLED});
}

TEST(FolderGameServices, BringBackADamagedSave) {
    const TemporaryFolder folder;
    FolderStorage cloudFolder(folder.path() + "/cloud");
    FolderGameServices cloud(cloudFolder);
    Harness game({.saveFolder = folder.path(), .gameServices = &cloud});
    game.launch();
    ASSERT_TRUE(game.runUntilSection("Section Logo"));
    // Adding the difference brings the gems to exactly 42, whatever the game starts with.
    Settings::addGems(42 - Settings::gems());
    GS::synchAllDataToCloud();
    game.frames(5);

    FolderStorage(folder.path()).write(Settings::SAVE_FILE, "torn");
    game.launch();
    // Straight after the launch the torn save has not given the 42 back, so the later match must
    // come from the cloud folder.
    EXPECT_NE(Settings::gems(), 42);
    ASSERT_TRUE(game.runUntilSection("Section Logo"));
    EXPECT_EQ(Settings::gems(), 42);
}

} // namespace
