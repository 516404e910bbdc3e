/*
 * Drives a crossbow, an archer and a flag with simulated touches and hand-called updates, and
 * judges them by the fire events they send and the pictures on the stage. The base fixture owns
 * the harness and puts a defender at a known spot with its controls on; the derived fixtures add a
 * record of its shots. Recharging is counted in update calls, so a test can stop one call short of
 * it and then make the last one.
 */
#include "battle/elements/Archer.h"
#include "battle/elements/Crossbow.h"
#include "battle/elements/Flag.h"
#include "data/Events.h"
#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "services/SoundNames.h"
#include "support/Harness.h"
#include "support/Watching.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr Point POST{300, 200};
constexpr Point CENTRE{320, 218};

struct DefenderTest : testing::Test {
    template <class T, class... Arguments>
    T* post(Arguments... arguments) {
        T* defender = game.show<T>(arguments...);
        defender->setPosition(POST);
        defender->enableControls();
        return defender;
    }

    Harness game;
};

struct CrossbowTest : DefenderTest {
    void update(int count, double multiplier = 1, bool blessed = false) {
        for (int i = 0; i < count; ++i)
            crossbow->updateCrossbow(multiplier, blessed);
    }
    // Compares the count with the one before the tap, so earlier shots do not matter. A tap that
    // does fire leaves the crossbow spent for the steps that follow.
    bool firesWhenTapped() {
        const int before = shots.count();
        game.tap(CENTRE);
        return shots.count() > before;
    }

    Crossbow* crossbow = post<Crossbow>(1, "castle1", true);
    EventCounter shots{game.stage(), Global::EVENT_FIRE_CROSSBOW};
};

struct ArcherTest : DefenderTest {
    ArcherTest() {
        game.stage().addEventListener(Global::EVENT_FIRE_ARCHER, archer,
                                      [this](Event& event) { shots.push_back(event.data<FireArcherData>()); });
    }
    void pullTo(Point offset) { game.touch(TouchPhase::Moved, CENTRE + offset); }
    // Picks the aiming dots out of all quads on the stage by their pure white; a dot of another
    // colour would go uncounted.
    std::vector<Quad*> dots() const {
        std::vector<Quad*> quads = game.all<Quad>();
        std::erase_if(quads, [](Quad* quad) { return quad->colour() != 0xFFFFFF; });
        return quads;
    }

    Archer* archer = post<Archer>("castle1", true);
    std::vector<FireArcherData> shots;
};

} // namespace

TEST_F(CrossbowTest, FiresOnlyOnAReleaseInsideWithItsControlsOn) {
    game.drag(CENTRE, CENTRE + Point{60, 0});
    EXPECT_EQ(shots.count(), 0);
    crossbow->disableControls();
    EXPECT_FALSE(firesWhenTapped());
    crossbow->enableControls();
    EXPECT_TRUE(firesWhenTapped());
}

TEST_F(CrossbowTest, StandsSpentAndGreyUntilItHasRecharged) {
    // A recharge takes 1200 updates at the normal rate and 400 at the triple one, since 3 x 400 =
    // 1200. The second pass relies on the first to leave the crossbow ready.
    for (const auto& [multiplier, updates] : {std::pair{1, 1200}, {3, 400}}) {
        ASSERT_TRUE(firesWhenTapped());
        update(updates - 1, multiplier);
        EXPECT_TRUE(game.shows("crossbow-fire8"));
        EXPECT_EQ(game.find<Clip>()->colour(), 0x888888u);
        EXPECT_FALSE(firesWhenTapped());

        update(1, multiplier);
        EXPECT_TRUE(game.shows("crossbow-fire1"));
        update(1, multiplier);
        EXPECT_EQ(game.find<Clip>()->colour(), 0xFFFFFFu);
        EXPECT_FALSE(game.find<Quad>());
    }
}

TEST_F(CrossbowTest, BreaksThenFallsAndABlessingRestoresIt) {
    crossbow->strike(1);
    EXPECT_TRUE(game.shows("crossbow-broken-fire1"));
    EXPECT_TRUE(firesWhenTapped());

    crossbow->strike(1);
    EXPECT_TRUE(game.shows("crossbow-destroyed1"));
    // The crossbow has just fired. 1300 updates are more than the 1200 of a recharge, so its
    // silence below comes from being destroyed, not from being spent.
    update(1300);
    crossbow->strike(1);
    crossbow->enableControls();
    EXPECT_TRUE(game.shows("crossbow-destroyed6"));
    EXPECT_EQ(game.all<Clip>().size(), 1u);
    EXPECT_FALSE(firesWhenTapped());

    crossbow->revive();
    EXPECT_TRUE(game.shows("crossbow-fire1"));
    // The blessing arrives as an argument of the update, so one update has to run before the
    // strike that it wards off.
    update(1, 3, true);
    crossbow->strike(2);
    EXPECT_FALSE(crossbow->destroyed());
    EXPECT_TRUE(firesWhenTapped());
}

TEST_F(CrossbowTest, ADisabledOneIsAWreckUntilRevived) {
    crossbow->disable();
    EXPECT_TRUE(game.shows("crossbow-destroyed6"));
    EXPECT_FALSE(firesWhenTapped());
    crossbow->revive();
    EXPECT_TRUE(firesWhenTapped());
}

TEST_F(CrossbowTest, ThoseOfTheLeftTowerAreMirroredInPlace) {
    const Clip* right = game.find<Clip>();
    post<Crossbow>(2, "castle1", false);
    const Clip* left = game.find<Clip>();
    EXPECT_EQ(left->stageBounds(), right->stageBounds());
    // Equal bounds would also hold for an unmirrored copy; the clip's own origin lying on the
    // right edge shows that it is flipped.
    EXPECT_EQ(left->localToGlobal({}).x, right->stageBounds().right());
}

TEST_F(ArcherTest, ShootsAwayFromTheFingerAndThenMustRecharge) {
    game.drag(CENTRE, CENTRE + Point{40, 30});
    ASSERT_EQ(shots.size(), 1u);
    // The shot goes opposite to the pull: the angle of (40, 30) turned by half a circle, from a
    // point 25 away from the centre on the far side, (300, 203).
    EXPECT_DOUBLE_EQ(shots[0].fireAngle, std::atan2(30, 40) + std::numbers::pi);
    EXPECT_NEAR((shots[0].firePoint - (CENTRE - Point{20, 15})).length(), 0, 1e-9);

    // Counting from 1 gives 1799 updates, so the next drag must not shoot; the single update after
    // it makes the 1800.
    for (int i = 1; i < 1800; ++i)
        archer->updateArcher(1, false);
    game.drag(CENTRE, CENTRE + Point{40, 30});
    EXPECT_EQ(shots.size(), 1u);
    archer->updateArcher(1, false);
    game.drag(CENTRE, CENTRE + Point{40, 30});
    EXPECT_EQ(shots.size(), 2u);
}

TEST_F(ArcherTest, TheDotsSpreadWithThePullAndLettingGoOnHimCallsItOff) {
    game.touch(TouchPhase::Began, CENTRE);
    for (const auto& [pull, reach] : {std::pair{45.0, 80}, {200, 160}}) {
        pullTo({pull, 0});
        ASSERT_EQ(dots().size(), 10u);
        EXPECT_NEAR(dots().back()->stageBounds().centre().x, CENTRE.x - reach, 1e-9);
        EXPECT_TRUE(game.shows("archer-friendly-fire1"));
    }
    pullTo({5, 0});
    EXPECT_TRUE(dots().empty());
    game.seconds(1);
    pullTo({45, 0});
    // Four moves have been made but the sound has played twice, so it does not follow each move.
    EXPECT_EQ(game.platform.sound.timesPlayed(Audio::SFX_ARCHERPULLBACK), 2);

    game.touch(TouchPhase::Ended, CENTRE);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(dots().empty());
    EXPECT_TRUE(game.shows("archer-friendly-fire8"));
}

TEST_F(ArcherTest, HisOwnDotsDoNotCountAsPartOfHim) {
    game.touch(TouchPhase::Began, CENTRE);
    pullTo({70, 70});
    // The dots are showing when the finger lifts. If they widened the area that counts as him,
    // this release would call the shot off.
    game.touch(TouchPhase::Ended, CENTRE + Point{70, 70});
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(ArcherTest, APullEndsCleanlyWhenHeIsSwitchedOffOrShotButOutlastsABlessing) {
    for (const bool shot : {false, true}) {
        archer->enableControls();
        game.touch(TouchPhase::Began, CENTRE);
        pullTo({60, 0});
        archer->revive();
        EXPECT_TRUE(game.shows("archer-friendly-fire1"));

        if (shot)
            archer->strike(2);
        else
            archer->disableControls();
        EXPECT_TRUE(dots().empty());
        EXPECT_FALSE(game.shows("archer-friendly-fire1"));
        game.touch(TouchPhase::Ended, CENTRE + Point{60, 0});
        EXPECT_TRUE(shots.empty());
    }
}

TEST(Flag, IsTornByOneWeakArrowAndLostToTwoUnlessMendedOrBlessed) {
    Harness game;
    Flag* flag = game.show<Flag>();
    flag->strikeFlag(1);
    EXPECT_TRUE(game.shows("flag-damaged-anim"));
    EXPECT_FALSE(game.shows("flag-anim"));

    flag->revive();
    flag->updateFlag(true);
    flag->strikeFlag(2);
    EXPECT_FALSE(game.shows("flag-damaged-anim"));

    // The blessing has to end first. After that two strikes of 1 add up, and the flag is lost.
    flag->updateFlag(false);
    flag->strikeFlag(1);
    EXPECT_FALSE(flag->readyForRemoval());
    flag->strikeFlag(1);
    EXPECT_TRUE(flag->readyForRemoval());
}
