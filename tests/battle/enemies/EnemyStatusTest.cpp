/*
 * Enemies are hurt, stunned, slowed, burnt, killed and raised as zombies in a simulated battle,
 * and the outcome is measured in frames. A test builds its own battle, acts on an enemy through a
 * handle and then steps the battle until a condition holds. A handle turns false once its enemy
 * has left the battle, which is how the tests notice that a corpse is gone. Waits follow on from
 * one another, so a later frame count starts where the previous one stopped. A second lasts 60
 * frames here.
 */
#include "battle/enemies/EnemyWatch.h"
#include "services/SoundNames.h"

using namespace Global;

namespace {

// A corpse at rest in the middle of the floor, whose countdown has just started.
Handle<Enemy> layCorpse(EnemyWatch& battle, std::string_view type) {
    const Handle<Enemy> corpse = battle.spawnStanding(type, 340);
    battle.kill(*corpse);
    // The wait both lets the body settle and fixes the zero point for the frame counts of the
    // callers.
    EXPECT_TRUE(battle.runUntil([&] { return corpse->disappearCountDownTriggered(); }, 5));
    return corpse;
}

TEST(EnemyStatus, OnlyABlowBeyondItsHealthIsHard) {
    EnemyWatch battle;
    // A normal goblin has one point of health, so a blow of 1 leaves exactly 0 and a blow of 2
    // overshoots. A zombie starts with 0, so even a blow of 1 is beyond its health. Health stops
    // at 0 in either case.
    for (const auto& [type, blow, hard] : {std::tuple("normal", 1, false), std::tuple("normal", 2, true),
                                           std::tuple("zombie", 0, false), std::tuple("zombie", 1, true)}) {
        const Handle<Enemy> enemy = battle.spawn(type);
        enemy->damageHealth(blow);
        EXPECT_EQ(enemy->health(), 0);
        EXPECT_EQ(enemy->hitHard(), hard) << type << ' ' << blow;
    }
}

TEST(EnemyStatus, StunsAddUpOnThoseWhoCanBeStunned) {
    const struct {
        std::string_view type;
        std::vector<int> stuns;
        // How long the stun should last; 0 stands for a type that cannot be stunned. The times for
        // the goliath are not proportional to the seconds asked for: 1 gives 120 frames and 3
        // gives 180.
        int frames;
    } cases[] = {{"normal", {1, 1}, 120}, {"boss-goliath", {1}, 120}, {"boss-goliath", {3}, 180}, {"launcher", {1}, 0},
                 {"bezerker", {1}, 0},    {"balloon", {1}, 0},        {"boss-king", {1}, 0}};
    EnemyWatch battle;
    for (const auto& [type, stuns, frames] : cases) {
        const Handle<Enemy> enemy = battle.spawn(type);
        battle.frames();
        const Point place = enemy->currPoint();
        for (const int seconds : stuns)
            enemy->stun(seconds);
        // The condition is tested before the first step, so an immune enemy yields 0 without the
        // battle moving on.
        EXPECT_EQ(battle.framesUntil([&] { return !enemy->isStunned(); }), frames) << type;
        EXPECT_EQ(enemy->currPoint(), place) << type;
    }
}

TEST(EnemyStatus, AStunnedWalkerKeepsItsFacingAndAStunnedClimberFreezes) {
    EnemyWatch battle;
    const Handle<Enemy> goblin = battle.spawn("helmet", SIDE_R);
    goblin->stun();
    EXPECT_TRUE(battle.shows("helmet-stunned"));
    EXPECT_EQ(goblin->look().body().scaleX(), -1);
    // Half of the first stun is used up when the second arrives. The two make 120 frames together,
    // of which 30 + 90 have passed when the walk is expected back.
    battle.frames(30);
    goblin->stun();
    battle.frames(90);
    EXPECT_TRUE(battle.shows("helmet-walk")) << "a second blow does not make it forget what it was doing";

    // y shrinks on the way up, so this catches the goblin in the first frame above 300, within a
    // pixel of 299.5.
    battle.runUntil([&] { return goblin->isClimbing() && goblin->y() < 300; });
    goblin->stun();
    // One frame short of the full second, so the climber must still hang where it was hit; the
    // next frame sets it moving again.
    battle.frames(59);
    EXPECT_NEAR(goblin->y(), 299.5, 1);
    EXPECT_FALSE(goblin->look().body().isPlaying());
    battle.frames();
    EXPECT_TRUE(battle.shows("helmet-climbing"));
    EXPECT_TRUE(goblin->look().body().isPlaying());
}

TEST(EnemyStatus, AHarmlessEngineCaughtInACrowdStunsEachGoblinOnlyOnce) {
    constexpr int GOBLINS = 6;
    EnemyWatch battle;
    const Handle<Rock> engine = battle.drop("rockspitter", {340, 350});
    for (int i = 0; i < GOBLINS; ++i) {
        const int side = i % 2 == 0 ? -1 : 1;
        const Handle<Enemy> goblin = battle.spawn("tough");
        // Goblins alternate between the two sides and walk towards each other through the engine.
        // The first starts at 310 and heads for 390, the second starts at 357 and heads for 270.
        goblin->currPoint().x = 330 + side * (20 + 7 * i);
        goblin->setNextPoint({330.0 - side * 60, goblin->currPoint().y});
    }
    int hits = 0;
    EXPECT_TRUE(battle.runUntil(
        [&] {
            // The engine may be gone before the last goblin is, and its handle is then empty, so
            // the last count read is kept.
            hits = engine ? engine->liveHits() : hits;
            return battle.field.horde.list().empty();
        },
        30));
    EXPECT_GT(hits, 0);
    // More hits than goblins would mean that one of them was struck again while still touching the
    // engine.
    EXPECT_LE(hits, GOBLINS);
}

TEST(EnemyStatus, SlowsAddTheirTimesButNotTheirStrengths) {
    EnemyWatch battle;
    const Handle<Enemy> runner = battle.spawn("runner");
    const double start = runner->currPoint().x;
    runner->slowDown(1, 0.5);
    runner->slowDown(2, 0.8);
    // One second and two seconds make 180 frames. The later strength of 0.8 holds for the whole of
    // that time, giving 144 pixels at a speed of 1; multiplied strengths would give 0.4 and half
    // the distance.
    EXPECT_EQ(battle.framesUntil([&] { return !runner->isSlowedDown(); }), 180);
    EXPECT_NEAR(runner->currPoint().x - start, 180 * 0.8, 1e-6);
    EXPECT_EQ(runner->movementSpeed(), 1);

    const Handle<Enemy> prince = battle.spawn("boss-prince");
    prince->slowDown(1, 0.5);
    EXPECT_FALSE(prince->isSlowedDown());
}

TEST(EnemyStatus, EveryCorpseComesToRestOnTheFloorAndIsClearedAway) {
    EnemyWatch battle;
    std::vector<Handle<Enemy>> corpses;
    for (const EnemyRow& row : enemies()) {
        const Handle<Enemy> enemy = corpses.emplace_back(battle.spawn(row.id));
        // The size already counts the corpse just added, so the first lies at x 20 and the rest
        // follow 20 apart.
        enemy->currPoint() = {20.0 * corpses.size(), 290};
        // The physics body keeps a position of its own and has to be moved along with the graphic.
        battle.field.horde.list().actorOf(*enemy).body->setPosition(enemy->currPoint());
        battle.kill(*enemy);
    }
    battle.seconds(2);
    for (const Handle<Enemy>& corpse : corpses) {
        // Stops the test here, because the checks below reach through the handle.
        ASSERT_TRUE(corpse);
        EXPECT_NEAR(corpse->look().body().stageBounds().bottom(), FLOOR_Y, 2) << corpse->enemyType();
        EXPECT_EQ(corpse->numChildren(), 1) << corpse->enemyType();
    }
    EXPECT_TRUE(battle.runUntil([&] { return battle.field.horde.list().empty(); }, 9));
}

TEST(EnemyStatus, ACorpseLiesForFiveSecondsAndFlashesForTwo) {
    EnemyWatch battle;
    const Handle<Enemy> corpse = layCorpse(battle, "normal");
    // The first invisible frame of the flashing comes 303 frames into the countdown and the corpse
    // is back in view 4 frames later. That makes 307, so 112 of the 419 frames remain for the last
    // wait.
    EXPECT_EQ(battle.framesUntil([&] { return corpse->alpha() == 0; }), 303);
    EXPECT_EQ(battle.framesUntil([&] { return corpse->alpha() == 1; }), 4);
    EXPECT_EQ(battle.framesUntil([&] { return !corpse; }), 419 - 307);
}

TEST(EnemyStatus, ABurningCorpseRunsToAndFroAndCrumblesToEmbers) {
    EnemyWatch battle;
    const Handle<Enemy> goblin = battle.spawnStanding("tough", 340);
    battle.dropOn(*goblin, "minifireball");
    ASSERT_TRUE(battle.runUntil([&] { return goblin->isRunningAroundOnFire(); }, 1));
    // Setting fire to a goblin that already burns must not start the sound a second time.
    goblin->burn();
    EXPECT_EQ(battle.heard(Audio::SFX_GOBLINSETONFIRE), 1);

    std::map<double, int> strides;
    double x = goblin->currPoint().x;
    const int burning = battle.framesUntil([&] {
        // Tallies the frames by the distance moved since the previous one, rounded to whole
        // pixels, so -1 and 1 count the steps to the left and to the right.
        ++strides[std::round(goblin->currPoint().x - x)];
        x = goblin->currPoint().x;
        return goblin->burnComplete();
    });
    EXPECT_NEAR(burning, 205, 35);
    EXPECT_GT(strides[-1], 50);
    EXPECT_GT(strides[1], 50);

    battle.frames(60);
    EXPECT_TRUE(battle.shows("goblin-embers"));
    // x was last set in the frame in which the burning ended, so this shows that the embers stay
    // put.
    EXPECT_EQ(goblin->currPoint().x, x);
    EXPECT_EQ(battle.framesUntil([&] { return !goblin; }), 418 - 60);
}

TEST(EnemyStatus, OnlyABonusTreasureGoblinCarriesGems) {
    EnemyWatch battle;
    // The last argument decides it: true gives a goblin without gems, false one that carries two.
    EXPECT_EQ(battle.field.horde.add("treasure", SIDE_L, true)->gems(), 0);
    EXPECT_EQ(battle.field.horde.add("treasure", SIDE_L, false)->gems(), 2);
}

TEST(Zombies, ANecromancerRaisesTheCorpseAheadAndItGoesForAFlag) {
    EnemyWatch battle;
    const Handle<Enemy> necromancer = battle.spawn("necromancer");
    // Has to be set before the corpse is laid, since that already runs the battle and the
    // necromancer walks meanwhile.
    necromancer->setNextPoint({100, necromancer->currPoint().y});
    const Handle<Enemy> corpse = layCorpse(battle, "angrydwarf");

    ASSERT_TRUE(battle.runUntil([&] { return necromancer->isCastingZombie(); }, 6));
    EXPECT_EQ(battle.framesUntilNext(EVENT_ADD_ZOMBIE_SPELL), 9);
    ASSERT_TRUE(battle.runUntil([&] { return !corpse->isDead(); }, 0.5));
    EXPECT_EQ(necromancer->currPoint().x, 100);
    EXPECT_EQ(corpse->enemyType(), "zombie");

    const Point grave = corpse->currPoint();
    // A zombie keeps the position of its grave while it rises, so the first change of position
    // marks the end of the rise.
    EXPECT_EQ(battle.framesUntil([&] { return corpse->currPoint() != grave; }), 76);
    EXPECT_NEAR(corpse->look().body().stageBounds().bottom(), FLOOR_Y, 0.01);
    // The wait gives -1 if no enemy succeeds in time, so a positive count proves that the zombie
    // got through.
    EXPECT_GT(battle.framesUntilNext(EVENT_ENEMY_SUCCEEDED), 0);
    EXPECT_FALSE(corpse);
    EXPECT_TRUE(necromancer && !necromancer->isClimbing());
}

TEST(Zombies, ARaisedCorpseStartsAfresh) {
    EnemyWatch battle;
    const Handle<Enemy> goblin = battle.spawnStanding("runner", 340);
    // Long enough to be still in force when the goblin is raised, so the speed checked below shows
    // that the slowing was dropped.
    goblin->slowDown(99, 0.25);
    battle.kill(*goblin);
    // Raising it in an invisible moment of the flashing shows that it is made opaque again.
    battle.runUntil([&] { return goblin->alpha() == 0; });
    Horde::lock(battle.field.horde.list().actorOf(*goblin));
    goblin->turnIntoZombie();
    EXPECT_EQ(goblin->alpha(), 1);
    EXPECT_EQ(goblin->movementSpeed(), 0.35);
    EXPECT_EQ(goblin->coins(), 3);

    // The old countdown had about 116 frames left (419 - 303). After 150 frames it would have
    // removed the zombie, had it not been cancelled.
    battle.seconds(2.5);
    ASSERT_TRUE(goblin);
    battle.kill(*goblin);
    // A second death gets a whole countdown of its own, preceded by the time that the body takes
    // to settle.
    EXPECT_GT(battle.framesUntil([&] { return !goblin; }), 419);
}

TEST(Zombies, OneRaisedFromALandedFlyerWearsNoBorrowedClips) {
    for (const auto land : {&Enemy::changeToNormal, &Enemy::changeToArcher}) {
        EnemyWatch battle;
        // The flyer has to match the landing: a balloon goblin becomes a normal one, a paratrooper
        // an archer.
        const Handle<Enemy> goblin = battle.spawn(land == &Enemy::changeToNormal ? "balloon" : "paratrooperarcher");
        (*goblin.*land)();
        battle.kill(*goblin);
        goblin->turnIntoZombie();
        goblin->stun(1);
        EXPECT_TRUE(battle.shows("goblin-zombie-stunned"));
    }
}

TEST(Zombies, OneRaisedInTheAirOrFromABossStandsOnTheFloor) {
    for (const std::string_view type : {"pogo", "boss-goliath"}) {
        EnemyWatch battle;
        const Handle<Enemy> goblin = battle.spawn(type);
        const EnemyActor actor = battle.field.horde.list().actorOf(*goblin);
        battle.kill(*goblin);
        // Lifts the body well clear of the floor, so that the zombie has to find its footing by
        // itself.
        actor.body->setPosition({340, 250});
        battle.frames(5);
        Horde::lock(actor);
        goblin->turnIntoZombie();
        battle.seconds(1);
        EXPECT_NEAR(goblin->look().body().stageBounds().bottom(), FLOOR_Y, 0.01) << type;
    }
}

TEST(Zombies, OneStunnedAsItRisesGetsUpAgainAndSetsOffWithTheRest) {
    EnemyWatch battle;
    const Handle<Enemy> stunned = battle.field.horde.add("zombie", SIDE_L).graphic;
    // An untouched zombie of the same age, against which the stunned one is measured.
    const Handle<Enemy> twin = battle.field.horde.add("zombie", SIDE_L).graphic;
    battle.frames(5);
    const Point grave = stunned->currPoint();
    const Point twinsGrave = twin->currPoint();
    stunned->stun(1);
    battle.frames(60);
    ASSERT_FALSE(stunned->isStunned());
    EXPECT_TRUE(stunned->look().body().texture().name.starts_with("characters/goblin-zombie-rise"));

    EXPECT_GT(battle.framesUntil([&] { return stunned->currPoint() != grave; }), 0);
    EXPECT_GT((twin->currPoint() - twinsGrave).length(), 0);
    // Equal distances mean that both took their first step in the same frame, so the stun did not
    // delay the departure.
    EXPECT_NEAR((twin->currPoint() - twinsGrave).length(), (stunned->currPoint() - grave).length(), 1e-9);
    EXPECT_TRUE(stunned->look().body().texture().name.starts_with("characters/goblin-zombie-walk"));
}

TEST(Zombies, ANecromancerWokenInTheMiddleOfACastWalksOn) {
    EnemyWatch battle;
    const Handle<Enemy> necromancer = battle.spawn("necromancer");
    // Lets the cast begin directly, with no corpse for it to find.
    necromancer->setCanCast(true);
    necromancer->castZombie();
    necromancer->stun(1);
    battle.frames(60);
    EXPECT_FALSE(necromancer->isCastingZombie());
    EXPECT_TRUE(battle.shows("necromancer-walk"));
}

TEST(Zombies, AStunThatOutlastsACastOrARiseEndsInAWalk) {
    EnemyWatch battle;
    const Handle<Enemy> zombie = battle.spawn("zombie");
    const Handle<Enemy> necromancer = battle.spawn("necromancer");
    necromancer->setCanCast(true);
    necromancer->castZombie();
    zombie->stun(2);
    necromancer->stun(2);
    // The stun of 120 frames has one left, and by its end the interrupted rise and cast are no
    // longer resumed.
    battle.frames(119);
    EXPECT_TRUE(battle.shows("zombie-stunned") && battle.shows("necromancer-stunned"));
    battle.frames();
    EXPECT_TRUE(battle.shows("zombie-walk") && battle.shows("necromancer-walk"));
}

} // namespace
