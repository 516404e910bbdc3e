/*
 * Runs the whole game in a Harness on a fake platform, steps it by frames or seconds, and reads
 * back what is on show and what the platform was told. The tests set the fake shell and services
 * first, then open or launch the game, some of them twice in one harness. They cover the launch
 * picture, the size of the stage, the background, services that fail, and the strip that announces
 * medals. Several checks hold on one frame and must no longer hold a frame or two later, so the
 * frame counts are exact.
 */
#include "app/Start.h"
#include "data/Global.h"
#include "engine/display/TextField.h"
#include "services/Medals.h"
#include "services/SoundNames.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace {

using enum DeviceShell::Kind;

TEST(Start, ShowsItsLaunchPictureUntilJustAfterLoading) {
    Harness game;
    const Start& application = game.open();
    EXPECT_THAT(game.find<TextField>()->text(), testing::EndsWith("..."));
    ASSERT_TRUE(game.runUntil([&] { return application.root(); }));
    EXPECT_EQ(game.sectionName(), Global::SECTION_STARTUP);
    game.frames(8);
    EXPECT_TRUE(game.shows("... 100%") && game.shows("launch/startup"));
    game.frames(2);
    EXPECT_FALSE(game.shows("... 100%") || game.shows("launch/startup"));
    EXPECT_FALSE(game.platform.traced("Error"));
}

TEST(Start, OnAndroidWaitsForTheImmersiveSizeAndHaltsInTheBackground) {
    Harness game;
    FakeShell& shell = game.platform.shell;
    shell.device = Android;
    shell.immersive = true;
    const Start& application = game.open();
    game.frames(50);
    EXPECT_EQ(application.stage(), nullptr);

    // The stage has to keep the first size it gets. With a height of 384 units, 2400 by 1080 gives
    // 853.3, rounded up to 854, while the second size would give about 356.
    for (const int width : {2400, 1000}) {
        shell.screen = {width, 1080};
        shell.dispatchEventWith(DeviceShell::RESIZE);
    }
    EXPECT_EQ(application.stage()->area().width, 854);
    EXPECT_TRUE(shell.backButton && !shell.fullScreen);

    ASSERT_TRUE(game.runUntilSection(Global::SECTION_STARTUP));
    shell.dispatchEventWith(DeviceShell::DEACTIVATE);
    // Half a minute in the background must not move the loading on, so it still reads 0% after
    // ACTIVATE.
    game.seconds(30);
    EXPECT_EQ(game.platform.sound.musicVolume, 0);
    EXPECT_FALSE(game.shows("Working"));
    shell.dispatchEventWith(DeviceShell::ACTIVATE);
    game.frames();
    EXPECT_GT(game.platform.sound.musicVolume, 0);
    EXPECT_TRUE(game.shows("Working... 0%"));
}

TEST(Start, LetterboxesAndOnIosKeepsToWholeScales) {
    Harness game({.width = 512});
    // The view is 512 by 384, so a height of 960 allows a scale of 2.5 and leaves (2000 - 1280) /
    // 2 = 360 at each side. On iOS the scale drops to 2, which leaves 488 at the sides and 96
    // above and below.
    EXPECT_EQ(game.open().viewPort(2000, 960), (Rect{360, 0, 1280, 960}));
    game.platform.shell.device = IOS;
    EXPECT_EQ(game.open().viewPort(2000, 960), (Rect{488, 96, 1024, 768}));
    EXPECT_TRUE(game.platform.shell.fullScreen);
}

TEST(Start, GoesOnWithWhateverServicesComeUp) {
    Harness game;
    game.platform.adverts.system = "Android";
    game.launch();
    EXPECT_TRUE(Global::fbSupported() && Global::adsInitialized());
    EXPECT_EQ(game.platform.adverts.applicationId, Global::ANDROID_ADMOB_APP_ID);

    // The second launch shares the harness with the first, so flags that the first one set must be
    // cleared again.
    game.platform.adverts.supported = false;
    game.platform.social.error = 7;
    game.platform.playServices.availability = PlayServices::Availability::Recoverable;
    game.launch();
    EXPECT_FALSE(Global::fbSupported() || Global::adsInitialized());
    EXPECT_TRUE(game.platform.traced("Facebook API Error: 7"));
    EXPECT_EQ(game.platform.playServices.dialogs, 1);
}

TEST(MedalPopUp, AnnouncesMedalsInTurnOverAnyScreen) {
    Harness game({.documents = {.medalData = R"(<medalData><medals group="MODE_CAMPAIGN1" id="c1" name="Campaign">
        <medal id="A" name="First prize" condition="end#a" value="3" info=""/>
        <medal id="B" name="Second prize" condition="end#b" value="2" info=""/></medals></medalData>)"}});
    game.launch();
    Medals::awardStaticMedal(Global::MODE_CAMPAIGN, "A");
    Medals::awardStaticMedal(Global::MODE_CAMPAIGN, "B");

    game.frames(1 + 21);
    const Rect strip = game.find("First prize")->parent()->bounds();
    EXPECT_EQ(strip.y, 370);
    EXPECT_NEAR(strip.centre().x, 683 / 2.0, 1);
    // Touches have to pass through the strip to the screen below it.
    EXPECT_EQ(game.stage().hitTest(strip.centre()), nullptr);
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_ACHIEVEMENT), 1);

    // The first medal keeps the strip for 22 + 140 = 162 frames, and the second takes it over on
    // the next.
    game.frames(140);
    EXPECT_TRUE(game.shows("gold-medal-small"));
    game.frames(1);
    EXPECT_TRUE(game.shows("Second prize") && game.shows("silver-medal-small"));
    game.seconds(2.7);
    EXPECT_FALSE(game.shows("prize"));
}

} // namespace
