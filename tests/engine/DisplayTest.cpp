/*
 * Covers the display tree from events and touches to pixels. The Tree tests work on a bare Stage,
 * moving, removing and touching objects and noting in a string which listeners ran. The drawing
 * and asset tests use a Harness and look at single pixels or at the batches of a DrawList, while
 * the text cases measure a TextField directly.
 */
#include "data/ScreenWords.h"
#include "engine/display/DrawList.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "support/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using enum TouchPhase;

constexpr std::string_view POKE = "Poke";

// The stage owns both objects and the members are only plain pointers, so they must not be used
// once a removed object has been freed. Each initialiser needs the member above it.
struct Tree : testing::Test {
    Stage stage{200, 100};
    Sprite* parent = stage.add<Sprite>();
    Quad* child = parent->add<Quad>(20, 10);
    std::string heard;
};

TEST_F(Tree, BoundsFollowPivotMirrorAndTurn) {
    child->centrePivot();
    child->setPosition(50, 50);
    child->setScaleX(-2);
    // The pivot (10, 5) lies at (50, 50). A scale of -2 mirrors and doubles the width, so x runs
    // from 30 to 70. After the quarter turn the quad is 10 by 40, and a height of 80 needs a scale
    // of 2.
    EXPECT_EQ(child->bounds(), (Rect{30, 45, 40, 10}));
    child->setRotation(std::numbers::pi / 2);
    EXPECT_NEAR(parent->width(), 10, 1e-9);
    parent->setHeight(80);
    EXPECT_NEAR(parent->scaleY(), 2, 1e-9);
}

TEST_F(Tree, AnEventBubblesAtOnceToEachListenerOnceUntilStopped) {
    // The same listener added twice for one owner runs once per event.
    for (int twice = 0; twice < 2; ++twice)
        child->addEventListener(POKE, parent, [&] { heard += "child "; });
    parent->addEventListener(POKE, parent, [&](Event& event) {
        heard += "parent ";
        event.stopPropagation();
    });
    stage.addEventListener(POKE, parent, [&] { heard += "stage "; });
    child->dispatchEventWith(POKE);
    child->dispatchEventWith(POKE, BUBBLES);
    // The first event does not bubble and reaches only the child. The second climbs to the parent,
    // which stops it before the stage.
    EXPECT_EQ(heard, "child child parent ");
}

TEST_F(Tree, AListenerMayRemoveItselfItsSenderAndTheParent) {
    const Handle<Quad> held = child;
    // The object must stay usable until its running listener returns, even after removing itself.
    // The other listeners must stay silent, including the one on the stage that belongs to the
    // removed child, and by the end the handle is empty.
    child->addEventListener(Event::TOUCH, &stage, [&] {
        child->removeEventListeners(&stage);
        child->removeFromParent();
        parent->removeFromParent();
        heard += child->width() == 20 ? "still valid " : "";
    });
    child->addEventListener(Event::TOUCH, parent, [&] { heard += "removed child "; });
    parent->addEventListener(Event::TOUCH, &stage, [&] { heard += "removed parent "; });
    stage.addEventListener(Event::ENTER_FRAME, child, [&] { heard += "frame "; });

    stage.touch({0, Began, {5, 5}});
    stage.advanceFrame();
    stage.touch({0, Ended, {5, 5}});
    EXPECT_EQ(heard, "still valid ");
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(Tree, AnObjectMayLeaveWhileItIsBeingAdded) {
    struct Shy : Sprite {
        // The first Shy takes the whole group off the stage while the second is still waiting for
        // its turn.
        void _init() override { parent()->removeFromParent(); }
    };
    auto group = std::make_unique<Sprite>();
    group->add<Shy>();
    group->add<Shy>();
    stage.addChild(std::move(group));
    stage.advanceFrame();
    // The one left is the parent from the fixture.
    EXPECT_EQ(stage.numChildren(), 1);
}

TEST_F(Tree, HitTestingHonoursTouchableVisibleAndMasksButNotOpacity) {
    const struct {
        std::function<void(Sprite&)> change;
        bool hit;
    } cases[] = {{[](Sprite& s) { s.setAlpha(0); }, true},
                 {[](Sprite& s) { s.setVisible(false); }, false},
                 {[](Sprite& s) { s.setTouchable(false); }, false},
                 {[](Sprite& s) {
                      // The point tested is (5, 5). A mask ending at 6 contains it; one ending at
                      // 5 does not, as the far edge is outside.
                      s.setMask(Rect{0, 0, 6, 6});
                  },
                  true},
                 {[](Sprite& s) {
                      s.setMask(Rect{0, 0, 5, 5});
                  },
                  false}};
    for (const auto& test : cases) {
        auto* cover = stage.add<Sprite>();
        auto* quad = cover->add<Quad>(20, 20);
        test.change(*cover);
        EXPECT_EQ(stage.hitTest({5, 5}), test.hit ? quad : child);
        // The cover has to go, or it would lie over the child in the next case.
        cover->removeFromParent();
    }
}

TEST_F(Tree, EachFingerStaysWithWhatItBeganOn) {
    auto* other = stage.add<Quad>(20, 10);
    other->setX(100);
    child->addEventListener(Event::TOUCH, child, [&](Event& e) { heard += "a" + std::to_string(e.data<Touch>().id); });
    other->addEventListener(Event::TOUCH, other, [&](Event& e) { heard += "b" + std::to_string(e.data<Touch>().id); });
    for (const Touch& touch : {Touch{1, Began, {5, 5}}, Touch{2, Began, {105, 5}}, Touch{1, Moved, {105, 5}},
                               Touch{2, Ended, {5, 5}}, Touch{1, Ended, {500, 5}}, Touch{1, Moved, {5, 5}}})
        stage.touch(touch);
    // A touch keeps its first target wherever it moves, even off the stage. The last Moved comes
    // after finger 1 has ended and reaches nobody.
    EXPECT_EQ(heard, "a1b2a1b2a1");
}

TEST(Drawing, TintOpacityBrightnessAndMasksReachThePixels) {
    Harness game;
    game.show<Quad>(100, 100, 0x204060);
    auto* veil = game.show<Quad>(10, 10, 0xFFFFFF);
    veil->setAlpha(0.5);
    veil->setMask(Rect{0, 0, 5, 10});
    // Half of white over a red of 0x20 is (32 + 255) / 2, about 0x90; the tolerance allows for
    // rounding.
    EXPECT_NEAR(game.pixel(4, 4) >> 16, 0x90, 2);
    EXPECT_EQ(game.pixel(5, 4), 0x204060u);

    auto* picture = game.show<Image>("buttons/button-green-0");
    const Colour plain = game.pixel(25, 25);
    picture->setBrightness(0.2);
    // Brightness adds to each channel: 0.2 of 255 is 51, or 0x33. It is set back to 0 before the
    // tint, which multiplies and here leaves only green.
    EXPECT_EQ(game.pixel(25, 25), plain + 0x333333);
    picture->setBrightness(0);
    picture->setColour(0x00FF00);
    EXPECT_EQ(game.pixel(25, 25), plain & 0x00FF00);
}

TEST(Drawing, PicturesOfOnePageShareABatchUnlessSomethingLiesBetweenThem) {
    Harness game;
    const auto batches = [&] {
        DrawList list;
        game.stage().render(list, 1);
        return list.batches().size();
    };
    game.show<Image>("buttons/button-green-0");
    game.show<TextField>(100, 20, "Apart", Global::ALAGARDFONT)->setY(200);
    game.show<Image>("buttons/button-red-0");
    // The second button joins the first one's batch although the text was added between them,
    // because they do not overlap it. The third lies over the text and must be drawn after it,
    // which takes a new batch.
    EXPECT_EQ(batches(), 2u);
    game.show<Image>("buttons/button-red-0")->setPosition(30, 190);
    EXPECT_EQ(batches(), 3u);
}

TEST(Text, WrapsAlignsAndSizesItself) {
    Harness game;
    const struct {
        const char* text;
        AutoSize autoSize;
        Rect bounds;
        // Letters are 8 by 8, and text is centred in a field of 48 by 16: three letters take 24
        // and start at 12. Thirteen without a space break into three lines, 24 high, which start
        // at -4 and overflow. In the last case the tab is worth four letters, making 11 times 8,
        // or 88.
        bool overflows;
    } cases[] = {{"abc", AutoSize::None, {12, 4, 24, 8}, false},
                 {"abc defg", AutoSize::None, {8, 0, 32, 16}, false},
                 {"abcdefghijklm", AutoSize::None, {0, -4, 48, 24}, true},
                 {"a\n\nb", AutoSize::Vertical, {20, 0, 8, 24}, false},
                 {"abc\tdefg", AutoSize::Horizontal, {0, 4, 88, 8}, false}};
    for (const auto& test : cases) {
        TextField field(48, 16, test.text, Global::C64FONT);
        field.setAutoSize(test.autoSize);
        EXPECT_EQ(field.textBounds(), test.bounds) << test.text;
        EXPECT_EQ(field.overflows(), test.overflows) << test.text;
    }
}

TEST(Assets, AMissingTextureDrawsNothingAndFailsTheTest) {
    Harness game;
    // The missing picture is reported as a test failure that names it; the macro expects that
    // failure, so this test itself passes.
    EXPECT_NONFATAL_FAILURE(game.show<Image>("no/such-picture"), "no/such-picture");
    DrawList list;
    game.stage().render(list, 1);
    EXPECT_TRUE(list.batches().empty());
}

} // namespace
