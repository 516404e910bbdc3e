#include "support/BattleFixture.h"

#include <gtest/gtest.h>

TEST(GameTest, ADroppedRockKillsAClimberWhoseCoinsAreCollectedAndTheLevelIsWon) {
    BattleFixture battle({.actions = R"(<action type="enemy" name="normal"/>)"});
    battle.frames(2);
    const Handle<Enemy> goblin = battle.field.horde.list()[0].graphic;
    ASSERT_TRUE(battle.runUntil([&] { return goblin->isClimbing(); }));
    battle.tapWall(goblin->centerPosX());
    ASSERT_TRUE(battle.runUntil([&] { return goblin->isDead(); }, 2));
    EXPECT_EQ(battle.field.score, 100);
    EXPECT_EQ(battle.spilledCoins(), 8);

    battle.collectAll();
    EXPECT_EQ(battle.field.payout.purse(), 8);
    ASSERT_TRUE(battle.runUntil([&] { return battle.game.overlays().gameOverMenu(); }, 3));
    EXPECT_TRUE(battle.game.levelPassed());
    EXPECT_FALSE(battle.game.controlsOn());
}
