/*
 * Plays the three bosses against the castle: first left alone until the game is lost, then shot
 * until the level is won, and then the prince and the king in detail. The prince's tests follow
 * his moods, which show in the speed of his climb, and stun him at different moments to change
 * them. The king's test wears down his health step by step to find the point at which his dome
 * breaks. Many steps depend on the frame on which the one before ended.
 */
#include "battle/enemies/EnemyWatch.h"
#include "services/SoundNames.h"

using namespace Global;

namespace {

TEST(Bosses, EachLeftAloneTakesEveryFlagAndNeverLeaves) {
    for (const auto& [type, deed] :
         {std::pair("boss-goliath", EVENT_ENEMY_FIRE_ARROW), std::pair("boss-prince", EVENT_ENEMY_SNATCHFLAG),
          std::pair("boss-king", EVENT_ENEMY_FIREELECTRICBALLATFLAG)}) {
        SCOPED_TRACE(type);
        EnemyWatch battle({.width = 512});
        const Handle<Enemy> boss = battle.spawn(type);
        EXPECT_TRUE(battle.runUntil([&] { return battle.game.gameOver(); }, 115));
        EXPECT_FALSE(battle.game.levelPassed());
        EXPECT_TRUE(boss);
        EXPECT_GE(battle.count(deed), 3);
    }
}

TEST(Bosses, EachCanBeShotDeadAndThatWinsTheLevel) {
    for (const std::string_view type : {"boss-goliath", "boss-prince", "boss-king"}) {
        SCOPED_TRACE(type);
        EnemyWatch battle;
        const Handle<Enemy> boss = battle.spawn(type);
        battle.seconds(4);
        // The limit of 200 shots keeps a boss that cannot be hurt from hanging the test. The
        // handle is checked first, as the boss might be gone between two shots.
        for (int shot = 0; shot < 200 && boss && !boss->isDead(); ++shot)
            battle.shoot(*boss, 1);
        ASSERT_TRUE(boss && boss->isDead());
        EXPECT_FALSE(boss->look().pilot());
        EXPECT_TRUE(battle.runUntil([&] { return battle.game.levelPassed(); }, 12));
    }
}

// He has dived in and has just started to climb.
Handle<Enemy> climbingPrince(EnemyWatch& battle) {
    const Handle<Enemy> prince = battle.spawn("boss-prince");
    EXPECT_EQ(battle.framesUntilNext(EVENT_GROUNDSHAKE), 18);
    EXPECT_TRUE(battle.runUntil([&] { return battle.shows("prince-climbing"); }));
    EXPECT_GE(prince->currPoint().x, castleWallLeft() + 60);
    EXPECT_LE(prince->currPoint().x, castleWallRight() - 120);
    return prince;
}

// Runs the battle on until he climbs and then measures one frame. Since y grows downwards, the new
// y is taken from the old one to give a positive speed.
double climbSpeed(EnemyWatch& battle, const Enemy& prince) {
    battle.runUntil([&] { return battle.shows("prince-climbing"); });
    const double y = prince.currPoint().y;
    battle.frames();
    return y - prince.currPoint().y;
}

TEST(Prince, AStunDropsHimIntoATantrumThatLeavesHimAngryUntilHeGetsAFlag) {
    EnemyWatch battle;
    const Handle<Enemy> prince = climbingPrince(battle);
    EXPECT_EQ(climbSpeed(battle, *prince), 0.75);
    battle.frames(100);
    prince->stun();
    EXPECT_EQ(battle.framesUntil([&] { return prince->tantrum(); }), 121);
    EXPECT_EQ(prince->currPoint().y, prince->floorYPos());
    // A stun during the tantrum must not prolong it: it still ends after 120 frames. The anger it
    // leaves triples his climb from 0.75 to 2.25, until he snatches a flag.
    prince->stun();
    EXPECT_EQ(battle.framesUntil([&] { return !prince->tantrum(); }), 120);
    EXPECT_EQ(battle.count(EVENT_ENEMY_SNATCHFLAG), 0);

    EXPECT_EQ(climbSpeed(battle, *prince), 2.25);
    battle.framesUntilNext(EVENT_ENEMY_SNATCHFLAG);
    EXPECT_EQ(climbSpeed(battle, *prince), 0.75);
}

TEST(Prince, ATantrumInAngerMayEndInALeapOutOfSightAndAClimb) {
    EnemyWatch battle;
    const Handle<Enemy> prince = climbingPrince(battle);
    // The leap is one possible end of an angry tantrum, so he is stunned again each time he climbs
    // or bounces until it comes. A y of -100 means that he is out of sight above the stage.
    ASSERT_TRUE(battle.runUntil([&] {
        if (battle.shows("prince-climbing") || battle.shows("prince-bounce"))
            prince->stun();
        return prince->currPoint().y == -100;
    }));
    EXPECT_TRUE(prince->tantrum());
    // His time out of sight varies, so any landing from 133 to 257 frames later will do.
    EXPECT_NEAR(battle.framesUntilNext(EVENT_GROUNDSHAKE), 195, 62);
    EXPECT_EQ(prince->currPoint().y, prince->floorYPos());
    EXPECT_TRUE(battle.runUntil([&] { return battle.shows("prince-climbing"); }, 2));
    EXPECT_FALSE(prince->tantrum());
}

TEST(Prince, AStunWhileHeRestsCutsTheTantrumShortAndLeavesHimCalm) {
    EnemyWatch battle;
    const Handle<Enemy> prince = battle.spawn("boss-prince");
    battle.framesUntilNext(EVENT_GROUNDSHAKE);
    prince->stun();
    battle.runUntil([&] { return prince->tantrum(); });
    // 73 frames instead of the 120 of a tantrum that follows a stun on the wall, and afterwards he
    // climbs at the calm 0.75.
    EXPECT_EQ(battle.framesUntil([&] { return !prince->tantrum(); }), 73);
    EXPECT_EQ(climbSpeed(battle, *prince), 0.75);
}

TEST(King, HisDomeKeepsOffRocksUntilItCracksAndThenHeFiresTwoBallsAndCanBeStunned) {
    EnemyWatch battle;
    const Handle<Enemy> king = battle.spawn("boss-king");
    int balls = 0;
    battle.game.addEventListener(EVENT_ENEMY_FIREELECTRICBALLATFLAG, &battle.game,
                                 [&](Event& event) { balls = event.data<ElectricBallData>().count; });
    battle.framesUntilNext(EVENT_ENEMY_FIREELECTRICBALLATFLAG);
    EXPECT_EQ(balls, 1);
    battle.dropOn(*king, "minifireball");
    EXPECT_EQ(battle.heard(Audio::SFX_ROCKHITDOME), 1);
    EXPECT_EQ(king->health(), 70);

    // 70 - 24 = 46 leaves the dome whole; one more point, down to 45, breaks it. From then on he
    // fires two balls at a time and rocks reach him, this one costing him 1.
    king->damageHealth(24);
    battle.frames();
    EXPECT_FALSE(king->bossKingGlassSmashed());
    king->damageHealth(1);
    battle.framesUntilNext(EVENT_ENEMY_FIREELECTRICBALLATFLAG);
    EXPECT_EQ(balls, 2);
    EXPECT_EQ(battle.count(EVENT_GOBLINKING_GLASSSMASH), 1);

    battle.dropOn(*king, "minifireball");
    EXPECT_EQ(king->health(), 44);
    const Point stop = king->currPoint();
    king->stun(9);
    EXPECT_TRUE(battle.shows("pilot-stunned"));
    // The stun ends after 120 frames whatever length was asked for, and he has not moved from his
    // place in the meantime.
    EXPECT_EQ(battle.framesUntil([&] { return !king->isStunned(); }), 120);
    EXPECT_EQ(king->currPoint(), stop);
    EXPECT_TRUE(battle.shows("pilot-operate"));
}

} // namespace
