/*
 * Runs enemies in a simulated battle, frame by frame, and checks where they go, when they warn and
 * shoot, and how stuns, slowing and falls change their course. The table of careers covers the
 * plain case, in which an enemy is left alone until it takes the flag or walks off; the later
 * tests step in at a chosen moment and measure the frames that follow. Enemies are held by handles
 * that turn empty once the enemy is gone, so a position needed afterwards has to be copied while
 * it is still there.
 */
#include "battle/enemies/EnemyWatch.h"
#include "engine/assets/AssetStore.h"

using namespace Global;

namespace {

// What one enemy type should do when nobody interferes: the state it starts in, whether it ends by
// taking the flag or by walking off the screen, and how many arrows it fires on the way.
struct Career {
    std::string_view type;
    std::string_view state;
    bool takesFlag = true;
    int arrows = 0;
};

constexpr Career CAREERS[] = {
    {"normal", STATE_NORMAL},
    {"helmet", STATE_NORMAL},
    {"metalhelmet", STATE_NORMAL},
    {"tough", STATE_NORMAL},
    {"runner", STATE_NORMAL},
    {"fireproof", STATE_NORMAL},
    {"zombie", STATE_NORMAL},
    {"invisible", STATE_NORMAL},
    {"crawler", STATE_CRAWLER},
    {"helmetcrawler", STATE_CRAWLER},
    {"archer", STATE_ARCHER, false, 2},
    {"helmetarcher", STATE_ARCHER, false, 2},
    {"climbingarcher", STATE_CLIMBINGARCHER, true, 2},
    {"balloon", STATE_BALLOON},
    {"propeller", STATE_PROPELLER},
    {"paratrooper", STATE_PARATROOPER},
    {"paratrooperarcher", STATE_PARATROOPERARCHER, false, 3},
    {"bezerker", STATE_BEZERKER},
    {"launcher", STATE_NORMAL},
    {"pogo", STATE_POGO},
    {"angrydwarf", STATE_ANGRYDWARF},
    {"treasure", STATE_TREASURE, false},
    {"dynamite", STATE_DYNAMITE, false},
};

class EnemyCareer : public testing::TestWithParam<Career> {};

TEST_P(EnemyCareer, RunsToItsEndWhenLeftAlone) {
    const Career& career = GetParam();
    for (const auto& [side, width] : {std::pair(SIDE_L, 512), std::pair(SIDE_R, 854)}) {
        SCOPED_TRACE(side);
        EnemyWatch battle({.width = width});
        const Handle<Enemy> enemy = battle.spawn(career.type, side);
        EXPECT_EQ(enemy->currState(), career.state);
        EXPECT_FALSE(enemy->bounds().overlaps({0, 0, width - 1.0, STAGEH})) << "it must not pop up in sight";

        Point last = enemy->currPoint();
        // The condition doubles as a check on each frame: the enemy may not sink below its floor
        // or jump 12 or more at once. It also ends the run at the first failure, so that one fault
        // is not reported on each frame after it.
        ASSERT_TRUE(battle.runUntil(
            [&] {
                if (!enemy)
                    return true;
                const Point now = enemy->currPoint();
                EXPECT_LE(now.y, enemy->floorYPos());
                EXPECT_LT((now - last).length(), 12);
                last = now;
                return HasFailure();
            },
            110));

        // The flag compares as 1 or 0, so each enemy must report exactly one of the two endings,
        // once, and never the other.
        EXPECT_EQ(battle.count(EVENT_ENEMY_SUCCEEDED), career.takesFlag);
        EXPECT_EQ(battle.count(EVENT_ENEMY_WALKED_OFF_SCREEN), !career.takesFlag);
        EXPECT_EQ(battle.count(EVENT_ENEMY_FIRE_ARROW), career.arrows);
        if (career.takesFlag)
            EXPECT_NEAR(last.y, castleTopPoint(), 6);
        else
            EXPECT_TRUE(last.x < -22 || last.x > width) << last.x;
    }
}

// The type becomes part of the test's name, so types in the table have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EnemyCareer, testing::ValuesIn(CAREERS),
                         [](const auto& test) { return std::string(test.param.type); });

TEST(Walkers, FaceTheWayTheyGoWithTheirFeetOnTheFloorAndClimbUnmirrored) {
    for (const std::string_view type : {"normal", "angrydwarf"}) {
        EnemyWatch battle;
        const Handle<Enemy> goblin = battle.spawn(type, SIDE_R);
        battle.frames(30);
        const Rect picture = goblin->look().body().stageBounds();
        EXPECT_EQ(goblin->look().body().scaleX(), -1);
        EXPECT_NEAR(picture.x, goblin->x(), 0.01);
        EXPECT_NEAR(picture.bottom(), FLOOR_Y, 0.01);

        battle.runUntil([&] { return goblin->isClimbing(); });
        EXPECT_EQ(goblin->look().body().scaleX(), 1);
    }
}

TEST(Walkers, ACrawlerZigzagsBetweenTwoPlacesEvenOnAWallWithNoRoom) {
    for (const bool narrow : {false, true}) {
        EnemyWatch battle;
        if (narrow) {
            setCastleWallRight(castleWallLeft() + 80);
            // The climb points are set again after the wall has been narrowed to 80 and before the
            // crawler is spawned, so that it climbs by the new width.
            setClimbPoints();
        }
        const Handle<Enemy> crawler = battle.spawnClimber("crawler");
        const Point foot = crawler->currPoint();
        const Point turn = crawler->nextPoint();
        EXPECT_GE(std::abs(turn.x - foot.x), narrow ? 25 : 75);
        EXPECT_EQ(turn.y, foot.y - 38);

        // One leg leads 38 up and to the side, the next 38 up and back to the first x, which puts
        // the second goal 76 above the foot.
        battle.runUntil([&] { return crawler->nextPoint() != turn; });
        EXPECT_EQ(crawler->nextPoint(), (Point{foot.x, foot.y - 76}));
    }
}

TEST(Walkers, TheRandomCrawlerKeepsItsOwnPaceToTheTop) {
    EnemyWatch battle;
    const Handle<Enemy> crawler = battle.spawnClimber("randomcrawler");
    // The slowing must have no effect: ten frames still cover 10 units, where a quarter of the
    // pace would give 2.5.
    crawler->slowDown(99, 0.25);
    const Point foot = crawler->currPoint();
    battle.frames(10);
    EXPECT_NEAR((crawler->currPoint() - foot).length(), 10, 1e-6);
    EXPECT_GT(battle.framesUntilNext(EVENT_ENEMY_SUCCEEDED), 0);
}

TEST(Walkers, AWandererSlowedToAStandstillStillCreepsOn) {
    EnemyWatch battle;
    const Handle<Enemy> thief = battle.spawn("treasure");
    thief->slowDown(9999, 0);
    for (int leg = 0; leg < 8; ++leg) {
        const Point goal = thief->nextPoint();
        // With a factor of 0 the thief would never arrive. He is put 2 units before each goal, so
        // even a creep reaches it within the short limit and makes him choose the next.
        thief->currPoint() = goal - Point{2, 0};
        ASSERT_TRUE(battle.runUntil([&] { return thief->nextPoint() != goal; }, 0.4));
    }
}

TEST(Walkers, TheBezerkerScreamsForASecondAndTheLauncherLeapsInwardOutOfReach) {
    EnemyWatch battle;
    const Handle<Enemy> bezerker = battle.spawn("bezerker");
    battle.framesUntilWarning(*bezerker);
    EXPECT_EQ(battle.framesUntil([&] { return bezerker->isClimbing(); }), 60);
    EXPECT_FALSE(bezerker->look().exclamation());
    EXPECT_EQ(battle.framesUntilNext(EVENT_ENEMY_SUCCEEDED), 53);

    const Handle<Enemy> launcher = battle.spawn("launcher", SIDE_R);
    battle.runUntil([&] { return launcher->isFlying(); });
    const Point foot = launcher->currPoint();
    // Slowing him in mid-leap is ignored, which keeps the length of the leap at about 30 frames.
    // He lands 78 to 101 above his foot and, coming from the right, further left.
    launcher->slowDown(5, 0.5);
    EXPECT_FALSE(launcher->isSlowedDown());
    EXPECT_NEAR(battle.framesUntil([&] { return launcher->isClimbing(); }), 30, 2);
    EXPECT_NEAR(foot.y - launcher->currPoint().y, 89.5, 11.5);
    EXPECT_LT(launcher->currPoint().x, foot.x);
}

TEST(Walkers, APogoStunnedInTheAirDropsAndStillGetsThere) {
    EnemyWatch battle;
    const Handle<Enemy> pogo = battle.spawn("pogo");
    battle.runUntil([&] { return pogo->currPoint().y < 270; });
    const double x = pogo->currPoint().x;
    pogo->stun(3);
    battle.seconds(2.5);
    EXPECT_NEAR(pogo->y(), pogo->floorYPos(), 0.01);
    // The wait ends when the pogo is gone or has moved sideways. The count after it tells the two
    // apart: it must have gone up to the flag from the very x where it dropped.
    EXPECT_GT(battle.framesUntil([&] { return !pogo || pogo->currPoint().x != x; }), 0);
    EXPECT_EQ(battle.count(EVENT_ENEMY_SUCCEEDED), 1);
}

TEST(Archers, WarnShootAndLoseOnlyTheShotThatAStunSpoils) {
    EnemyWatch battle;
    const Handle<Enemy> archer = battle.spawn("archer");
    battle.framesUntilWarning(*archer);
    // A warning lasts 120 frames before the arrow flies, so a stun after 100 spoils the shot. The
    // mark and the bow must be gone one frame later.
    battle.frames(100);
    archer->stun();
    battle.frames();
    EXPECT_FALSE(archer->look().exclamation());
    EXPECT_FALSE(archer->bow().clip());
    battle.frames(59);
    EXPECT_TRUE(battle.shows("goblin-archer-walk")) << "the bow stays down";

    battle.framesUntilWarning(*archer);
    EXPECT_EQ(battle.count(EVENT_ENEMY_FIRE_ARROW), 0);
    EXPECT_EQ(battle.framesUntilNext(EVENT_ENEMY_FIRE_ARROW), 120);
    EXPECT_EQ(battle.framesUntil([&] { return !archer->bow().clip(); }), 15);

    battle.framesUntilNext(EVENT_ENEMY_FIRE_ARROW);
    // This stun comes when the second arrow has already left, so it delays the archer without
    // costing him a shot.
    archer->stun();
    EXPECT_GT(battle.framesUntilNext(EVENT_ENEMY_WALKED_OFF_SCREEN), 60);
    EXPECT_EQ(battle.count(EVENT_ENEMY_FIRE_ARROW), 2);
}

TEST(Archers, TurnToTheirTargetAndPointTheBowAtIt) {
    EnemyWatch battle;
    const Handle<Enemy> archer = battle.spawnStanding("archer", 300);
    // The last two lie below the shoulder, as the lowest crossbow does for Goliath.
    for (const Point target : {Point{600, 120}, Point{100, 120}, Point{600, 360}, Point{100, 360}}) {
        // The bow is taken down and put up again for each target, so that it is set up anew with
        // the target just assigned.
        archer->bow().removeBowAnim();
        archer->assignTarget(target.x, toInt(target.y));
        archer->bow().addBowAnim();
        EXPECT_EQ(archer->facingLeft(), target.x < 300);

        const Clip& bow = *archer->bow().clip();
        const Point shoulder = bow.localToGlobal(bow.pivot());
        // Goes from the bow's pivot along the bow's own x axis for the distance to the target. On
        // the stage that point must fall on the target, whether or not the bow is mirrored.
        const Point reach = bow.localToGlobal(bow.pivot() + Point{(target - shoulder).length(), 0});
        EXPECT_LT((reach - target).length(), 5);
    }
}

TEST(Archers, AStunDuringTheClimbersWarningStartsItsWaitAgain) {
    EnemyWatch battle;
    const Handle<Enemy> archer = battle.spawnClimber("climbingarcher");
    EXPECT_EQ(battle.framesUntilWarning(*archer), 119);
    archer->stun();
    // 60 frames of stun and then a whole wait of 180, not just what was left of the warning when
    // the stun came.
    EXPECT_EQ(battle.framesUntilNext(EVENT_ENEMY_FIRE_ARROW), 60 + 180);
}

TEST(Flyers, OneThatSurvivesItsFallGoesOnFootFromWhereItLands) {
    const struct {
        std::string_view type, state, walk;
    } cases[] = {{"balloon", STATE_NORMAL, "goblin-normal-walk"},
                 {"propeller", STATE_NORMAL, "goblin-propeller-walk"},
                 {"paratrooper", STATE_NORMAL, "goblin-paratrooper-walk"},
                 {"paratrooperarcher", STATE_ARCHER, "goblin-archer-walk"}};
    for (const auto& [type, state, walk] : cases) {
        SCOPED_TRACE(type);
        EnemyWatch battle;
        const Handle<Enemy> flyer = battle.spawn(type);
        battle.runUntil([&] { return flyer->y() > 290 && flyer->x() > 0 && flyer->x() < 670; });
        const EnemyActor actor = battle.field.horde.list().actorOf(*flyer);
        // The physics side of a shot-down flyer is done by hand here: its device's shape goes, its
        // body may move and gets a sideways push. After that the fall can carry it down and along.
        Horde::removeFloatationShape(actor);
        actor.body->setAllowMovement(true);
        actor.body->setVelocity({60, 0});
        flyer->fall();

        // Being stunned is the sign that it has landed. The body's x is taken at that moment, as
        // the walker must later appear within 7 of it.
        ASSERT_TRUE(battle.runUntil([&] { return flyer->isStunned(); }, 2));
        const double landedX = actor.body->position().x;
        battle.seconds(1.1);
        EXPECT_EQ(flyer->currState(), state);
        EXPECT_TRUE(battle.shows(walk));
        EXPECT_FALSE(battle.shows("floatationdevice"));
        EXPECT_NEAR(flyer->x(), landedX, 7);
        EXPECT_NEAR(flyer->y(), flyer->floorYPos(), 0.01);
    }
}

TEST(Flyers, ThePropellerTakesTwoHitsAndAFallEndsAWarning) {
    EnemyWatch battle;
    const Handle<Enemy> propeller = battle.spawn("propeller");
    propeller->damageFloatationDevice(1);
    EXPECT_TRUE(battle.shows("propeller-broken"));
    propeller->damageFloatationDevice(1);
    EXPECT_FALSE(battle.shows("floatationdevice"));

    // The same mark and bow that a stun clears must also go when the archer is shot down in the
    // middle of a warning.
    const Handle<Enemy> archer = battle.spawn("paratrooperarcher");
    battle.framesUntilWarning(*archer);
    archer->fall();
    EXPECT_FALSE(archer->look().exclamation());
    EXPECT_FALSE(archer->bow().clip());
}

TEST(Behaviour, AnUnknownTypeWaitsOffStageAndIsTraced) {
    EnemyWatch battle;
    AssetStore::get().setMissingReport([](const std::string&) {});
    const Handle<Enemy> stranger = battle.spawn("troll");
    battle.seconds(1);
    // It stays in its starting state, off the left edge, and the trace names the type, so a
    // misspelt type shows up there and not as a crash.
    EXPECT_EQ(stranger->currState(), STATE_START);
    EXPECT_LT(stranger->x(), 0);
    EXPECT_TRUE(battle.platform.traced("StateStart - enemy type troll not found"));
}

} // namespace
