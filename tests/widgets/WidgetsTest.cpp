/*
 * Plays touches and frames against buttons, boxes, a background and panels, and checks what
 * reaches the callbacks and what stays on the stage. ButtonTest puts one button under Controls and
 * counts its clicks. PanelHostTest gives the host a screen and a scheduler of its own, so that
 * run() can move panels by an exact number of frames.
 */
#include "data/EventNames.h"
#include "services/SoundNames.h"
#include "support/Harness.h"
#include "widgets/Box.h"
#include "widgets/Controls.h"
#include "widgets/PanelHost.h"
#include "widgets/RepeatingBackground.h"

#include <gtest/gtest.h>

namespace {

using enum TouchPhase;

struct ButtonTest : testing::Test {
    ButtonTest() {
        button->setPosition(100, 100);
        controls.add(button, [this] { ++clicks; });
        controls.on();
    }

    Harness game;
    PixelButton* button = game.show<PixelButton>("button");
    Controls controls;
    int clicks = 0;
};

// The button's left side is at x 100, and a release exactly there counts as outside.
constexpr Point INSIDE{110, 110}, OUTSIDE{90, 110}, ON_EDGE{100, 110};

TEST_F(ButtonTest, OnlyThePlaceOfReleaseDecidesTheClick) {
    const struct {
        Point began, ended;
        int clicks;
    } presses[] = {{INSIDE, INSIDE, 1}, {INSIDE, OUTSIDE, 0}, {OUTSIDE, INSIDE, 0}, {INSIDE, ON_EDGE, 0}};
    for (const auto& press : presses) {
        clicks = 0;
        game.touch(Began, press.began);
        EXPECT_EQ(button->isPressed(), press.began == INSIDE);
        // The finger leaves the button before each release, so the first case shows that coming
        // back still gives a click. A press that began outside gives none.
        game.touch(Moved, OUTSIDE);
        EXPECT_FALSE(button->isPressed());
        game.touch(Ended, press.ended);
        EXPECT_EQ(clicks, press.clicks);
    }
}

TEST_F(ButtonTest, TheIconSinksOntoItsShadowAndIsReplacedWhole) {
    button->setFGImage("buttons/buttonicon-cross");
    button->setFGImage("buttons/buttonicon-yes");
    // Three children after two calls: the second icon takes the place of the first instead of
    // joining it.
    EXPECT_EQ(button->numChildren(), 3);
    const Point rest = button->icon()->position();
    game.touch(Began, INSIDE);
    EXPECT_EQ(button->icon()->position(), rest + (Point{1, 1}));
    // Turning the controls off during a press must put the icon back and swallow the release.
    controls.off();
    game.touch(Ended, INSIDE);
    EXPECT_EQ(button->icon()->position(), rest);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheLastSwitchDecidesWhetherItAnswers) {
    const auto answers = [&] {
        const int before = clicks;
        game.tap(INSIDE);
        return clicks > before;
    };
    button->setActive(false);
    EXPECT_EQ(button->alpha(), 0.5);
    EXPECT_FALSE(answers());
    controls.on();
    EXPECT_FALSE(answers());
    // This brings the answer back without setActive(true). Further down, setActive(true) restores
    // the alpha but does not undo disableControls().
    button->enableControls();
    EXPECT_TRUE(answers());
    button->disableControls();
    button->setActive(true);
    EXPECT_EQ(button->alpha(), 1);
    EXPECT_FALSE(answers());
}

TEST(Box, HasItsSizeWithTheShadowBeyondItAndLetsTouchesThrough) {
    Harness game({.width = 512});
    auto* plain = game.show<Box>(0x808080, 100, 40, false);
    plain->reSizeBox(221, 60);
    plain->centerBox();
    // 145.5 is (512 - 221) / 2, left unrounded. The next box has a shadow, which adds 3 to its
    // width and height.
    EXPECT_EQ(plain->bounds(), (Rect{145.5, 162, 221, 60}));
    EXPECT_EQ(game.show<Box>(0x808080, 100, 40)->bounds(), (Rect{0, 0, 103, 43}));
    EXPECT_EQ(game.stage().hitTest({20, 20}), nullptr);
}

TEST(RepeatingBackground, CoversTheStageWithNoTileToSpare) {
    Harness game;
    const auto* background = game.show<RepeatingBackground>("bg-wood");
    EXPECT_GE(background->width(), 683);
    EXPECT_LT(background->children().back()->x(), 683);
}

struct PanelHostTest : testing::Test {
    void run(int frames) {
        while (frames-- > 0)
            tweens.advanceTime(1.0 / 60);
    }

    Harness game;
    // The order matters: the scheduler is built from the screen, and the host from both.
    Sprite* screen = game.show<Sprite>();
    Scheduler tweens{screen};
    PanelHost host{*screen, tweens};
};

TEST_F(PanelHostTest, AQuestionIsAnsweredOnceWhateverTheFingersDo) {
    for (const bool yes : {true, false}) {
        std::vector<bool> answers;
        host.ask("Are you sure?", [&](bool answer) { answers.push_back(answer); });
        const Point button = game.find(yes ? "buttonicon-yes" : "buttonicon-cross")->stageBounds().centre();
        // Finger 1 holds the button while finger 0 taps it; the later release must not answer
        // again.
        game.touch(Began, button, 1);
        game.tap(button);
        game.touch(Ended, button, 1);
        EXPECT_EQ(answers, std::vector{yes});
        EXPECT_EQ(screen->numChildren(), 0);
    }
}

TEST_F(PanelHostTest, TheSecondHalfOfADoubleTapDoesNotAnswerAQuestion) {
    int answers = 0;
    const auto ask = [&] { host.ask("Are you sure?", [&](bool) { ++answers; }); };
    ask();
    const Point yes = game.find("buttonicon-yes")->stageBounds().centre();
    game.tap(yes);

    ask();
    game.seconds(0.2);
    // 0.2 seconds after the question was asked, a tap 2 pixels away is still ignored; one at 0.4
    // seconds counts.
    game.tap(yes + Point{2, -2});
    EXPECT_EQ(answers, 1);
    game.seconds(0.2);
    game.tap(yes);
    EXPECT_EQ(answers, 2);
}

TEST_F(PanelHostTest, APanelThatExitsOnItsWayInClosesOnce) {
    int closed = 0;
    Sprite* panel =
        host.open(std::make_unique<Sprite>(), Global::EVENT_EXIT_MENU, {.darkScreen = true}, [&] { ++closed; });
    run(2);
    panel->dispatchEventWith(Global::EVENT_EXIT_MENU);
    panel->dispatchEventWith(Global::EVENT_EXIT_MENU);
    // The ninth frame after the exit event, 0.15 seconds on, closes the panel. The second event
    // must neither close it again nor repeat the sound.
    run(8);
    EXPECT_EQ(closed, 0);
    run(1);
    EXPECT_EQ(closed, 1);
    run(60);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->numChildren(), 0);
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_SLIDEOUT), 1);
}

} // namespace
