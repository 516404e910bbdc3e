/*
 * Advances a scheduler and a stage together in frames of 1/60 second and checks when tweens,
 * delayed calls and clips act, mostly through what their callbacks append to `heard`. The target
 * is a child of the scheduler's owner, so removing either sprite shows what ends with it.
 */
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/tween/Scheduler.h"

#include <gtest/gtest.h>

namespace {

struct Tweens : testing::Test {
    void run(int frames) {
        while (frames-- > 0) {
            tweens.advanceTime(1.0 / 60);
            stage.advanceFrame();
        }
    }

    Stage stage{100, 100};
    Sprite* owner = stage.add<Sprite>();
    Sprite* target = owner->add<Sprite>();
    Scheduler tweens{owner};
    std::string heard;
};

TEST_F(Tweens, HalfASecondIsThirtyStepsAfterTheDelayWithEveryEasing) {
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::OutElastic, Ease::InOutElastic}) {
        heard.clear();
        target->setX(0);
        tweens.tween(target, 0.5).x(60).ease(ease).delay(1).onComplete([&] { heard += "done"; });
        run(60);
        EXPECT_EQ(target->x(), 0);
        // The delay took the first 60 frames, so half a second must end on the 30th after it and
        // not on the 29th.
        run(29);
        EXPECT_EQ(heard, "");
        run(1);
        EXPECT_EQ(heard, "done");
        EXPECT_EQ(target->x(), 60);
    }
}

TEST(Easings, HaveTheirShapes) {
    EXPECT_LT(eased(Ease::In, 0.5), 0.5);
    EXPECT_GT(eased(Ease::Out, 0.5), 0.5);
    EXPECT_GT(eased(Ease::OutElastic, 0.15), 1);
    EXPECT_NEAR(eased(Ease::InOutElastic, 0.5), 0.5, 1e-9);
}

TEST_F(Tweens, ACallbackMayEmptyTheSchedulerAndWhatItAddsWaitsAFrame) {
    tweens.delayCall(0.01, [&] {
        tweens.purge();
        // Its 0.01 seconds are shorter than a frame, yet it must wait for the next one.
        tweens.delayCall(0.01, [&] { heard += "added"; });
    });
    tweens.delayCall(0.01, [&] { heard += "purged"; });
    run(1);
    EXPECT_EQ(heard, "");
    run(1);
    EXPECT_EQ(heard, "added");
}

TEST_F(Tweens, NothingOutlivesItsTargetOrItsOwner) {
    tweens.tween(target, 0.1).x(5).onComplete([&] { heard += "target "; });
    tweens.delayCall(0.05, [&] { target->removeFromParent(); });
    tweens.delayCall(0.2, [&] { owner->removeFromParent(); });
    // Due at the same moment as the removal above, it must be dropped with the owner.
    tweens.delayCall(0.2, [&] { heard += "owner "; });
    run(30);
    EXPECT_EQ(heard, "");
}

TEST_F(Tweens, AClipLoopsOrRestsOnItsLastFrame) {
    const Texture frames[3];
    auto* clip = owner->add<Clip>(Clip::Frames{&frames[0], &frames[1], &frames[2]}, 10);
    tweens.add(clip);
    // At ten pictures a second, 25 frames reach picture 25 / 6 = 4, and 4 modulo 3 is index 1.
    run(25);
    EXPECT_EQ(&clip->texture(), &frames[1]);
    clip->setLoop(false);
    run(60);
    EXPECT_EQ(&clip->texture(), &frames[2]);
    EXPECT_TRUE(clip->isComplete());
}

} // namespace
