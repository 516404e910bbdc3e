/*
 * Checks what the rocks, traps and special weapons do to goblins, to the ground and to each other.
 * The tests drop rocks into a BattleFixture, let it run and compare health, log entries, sounds or
 * the rocks and arrows on the field with tables of expected results. SpecialsTest goes through the
 * menu instead, as a player would, and pays in gems from Settings. Many expectations are bounds in
 * time or number, measured by stepping the battle frame by frame.
 */
#include "battle/elements/Arrow.h"
#include "battle/hud/SpecialMenuButton.h"
#include "data/Global.h"
#include "services/Settings.h"
#include "services/SoundNames.h"
#include "support/BattleFixture.h"
#include "widgets/Particle.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// High above the ground, for rocks that are to fall with no goblin beneath them.
constexpr Point WALL_TOP{340, 165};

// What has become of a goblin, in a few words.
std::string fateOf(const Enemy* enemy) {
    // An empty handle arrives here as null, so this has to come before anything that reads the
    // enemy. Stuns are not told: a goblin that was merely stunned reads as "3 left".
    if (!enemy)
        return "gone";
    if (enemy->isDead())
        return enemy->onFire() ? "burning" : "dead";
    return std::to_string(enemy->health()) + " left" + (enemy->isSlowedDown() ? ", slowed" : "");
}

TEST(WeaponsTest, EachRockDoesWhatItPromisesToAToughGoblinAndToOneStandingNearby) {
    // The first fate is that of the goblin struck, the second that of one standing 45 to the
    // right. A tough goblin starts with 3 health, so "1 left" beside a bomb means that the blast
    // took 2.
    const std::map<std::string, std::pair<std::string, std::string>> fates = {
        {"standard", {"2 left", "3 left"}},
        {"heavy", {"1 left", "3 left"}},
        {"veryheavy", {"dead", "3 left"}},
        {"cannonball", {"gone", "3 left"}},
        {"rubberball", {"2 left", "3 left"}},
        {"minifireball", {"burning", "3 left"}},
        {"fireball", {"burning", "3 left"}},
        {"fireball2", {"burning", "3 left"}},
        {"stunbomb", {"3 left", "3 left"}},
        {"stunbomb2", {"3 left", "3 left"}},
        {"slowbomb", {"3 left, slowed", "3 left, slowed"}},
        {"slowbomb2", {"3 left, slowed", "3 left, slowed"}},
        {"iceball", {"2 left, slowed", "3 left"}},
        {"iceball2", {"1 left, slowed", "3 left, slowed"}},
        {"hailbomb", {"2 left", "3 left"}},
        {"splitter1", {"2 left", "3 left"}},
        {"splitter2", {"1 left", "3 left"}},
        {"bomb", {"gone", "1 left"}},
        {"bomb2", {"gone", "gone"}},
        {"arrowbomb", {"2 left", "3 left"}},
        {"arrowbomb2", {"1 left", "3 left"}},
        {"arrowshooter", {"3 left", "3 left"}},
        {"arrowshooter2", {"3 left", "3 left"}},
        {"rockspitter", {"3 left", "3 left"}},
        {"rockspitter2", {"3 left", "3 left"}},
        {"nightshaderock", {"2 left, slowed", "3 left"}},
        {"nightshaderock2", {"1 left, slowed", "3 left"}},
        {"caltrops", {"2 left", "3 left"}},
        {"caltrops2", {"2 left", "3 left"}},
    };
    for (const auto& [rock, fate] : fates) {
        BattleFixture battle;
        const Handle<Enemy> struck = battle.spawnStanding("tough", 300);
        const Handle<Enemy> nearby = battle.spawnStanding("tough", 345);
        battle.dropOn(*struck, rock);
        EXPECT_EQ(std::pair(fateOf(struck), fateOf(nearby)), fate) << rock;
        EXPECT_EQ(battle.logged("hit#tough#" + rock), 1) << rock;
    }
}

TEST(WeaponsTest, EachRockOnBareGroundReleasesWhatItHoldsAndIsClearedAwayInItsTime) {
    struct Case {
        std::string rock;
        IntPair seconds;
        IntPair rocksReleased;
        IntPair arrowsReleased;
    };
    // Bounds that are left out become {0, 0}, which demands that no rock or arrow is released at
    // all.
    const Case cases[] = {
        {"standard", {3, 5}},
        {"rubberball", {5, 18}},
        {"minifireball", {0, 2}},
        {"hailbomb", {0, 2}, {8, 8}},
        {"splitter1", {0, 2}, {2, 2}},
        {"splitter2", {0, 2}, {4, 4}},
        {"caltrops", {0, 2}, {4, 4}},
        {"arrowbomb", {0, 2}, {}, {2, 2}},
        {"arrowshooter", {11, 14}, {}, {10, 12}},
        {"rockspitter", {11, 14}, {10, 13}},
        {"nightshaderock", {11, 14}},
    };
    const auto within = [](double value, IntPair bounds) { return value >= bounds.first && value <= bounds.second; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rock);
        BattleFixture battle;
        const Handle<Rock> rock = battle.drop(c.rock, WALL_TOP);
        int frames = 0, rocks = 0, arrows = 0, arrowsInFlight = 0;
        for (; rock && frames < Global::MINUTE; ++frames) {
            battle.frames();
            // Rocks are numbered as they appear and the dropped one is number 1, so the highest
            // number less 1 counts those released, even if some have already gone. For a hailbomb
            // the highest is 9, which gives 8.
            for (const RockActor other : battle.field.rocks.list())
                rocks = std::max(rocks, other->rockID() - 1);
            // Only a rise in the number in flight counts as new arrows: going from 0 to 2 adds 2,
            // and falling back to 0 adds nothing.
            arrows += std::max(battle.field.missiles.arrows().size() - arrowsInFlight, 0);
            arrowsInFlight = battle.field.missiles.arrows().size();
        }
        EXPECT_PRED2(within, frames / 60.0, c.seconds);
        EXPECT_PRED2(within, rocks, c.rocksReleased);
        EXPECT_PRED2(within, arrows, c.arrowsReleased);
        EXPECT_TRUE(battle.runUntil([&] { return battle.field.rocks.list().empty(); }, 35));
    }
}

TEST(WeaponsTest, AStandardRockBouncesThreeTimesAndOnlyAHeavyOneShakesTheGround) {
    for (const auto& [type, bounces, shake] : {std::tuple{"standard", 3, 0}, {"heavy", 2, 4}, {"veryheavy", 2, 7}}) {
        BattleFixture battle;
        const Handle<Rock> rock = battle.drop(type, WALL_TOP);
        double lowest = 0;
        // The comma lets the condition sample the world's offset each time it is asked and then
        // answer whether the rock has gone. The greatest offset is kept, because the world is back
        // at 0 by the end.
        battle.runUntil([&] { return lowest = std::max(lowest, battle.field.scene.gameWorld.y()), !rock; });
        EXPECT_EQ(battle.heard(Audio::SFX_ROCKBOUNCE), bounces) << type;
        EXPECT_EQ(lowest > 0, shake > 0) << type;
        EXPECT_LE(lowest, shake) << type;
        EXPECT_EQ(battle.field.scene.gameWorld.y(), 0);
    }
}

TEST(WeaponsTest, TrapsOnTheGroundCatchAGoblinWhoWalksUpToThem) {
    for (const auto& [trap, deed] : std::map<std::string, std::string>{{"bomb", "kill#normal#explosion"},
                                                                       {"caltrop", "kill#normal#caltrop"},
                                                                       {"nightshaderock", "kill#normal#nightshaderock"},
                                                                       {"arrowshooter", "kill#normal#arrow"}}) {
        BattleFixture battle;
        battle.drop(trap, {100, 340});
        // The trap comes to rest before the goblin sets out. The whole test takes 8 seconds,
        // within the 11 or more for which an arrowshooter or a nightshaderock lasts.
        battle.seconds(3);
        battle.spawn("normal");
        battle.seconds(5);
        EXPECT_EQ(battle.logged(deed), 1) << trap;
    }
}

TEST(WeaponsTest, AFlaskOnTheGroundStunsThoseWithinItsReachForItsTime) {
    BattleFixture battle;
    const Handle<Enemy> near = battle.spawn("normal", "left");
    const Handle<Enemy> far = battle.spawn("normal", "right");
    battle.seconds(2);
    const Handle<Rock> flask = battle.drop("stunbomb", {near->x() + 60, 350});
    battle.runUntil([&] { return !flask; });
    EXPECT_FALSE(far->isStunned());
    // The stun is bracketed: it still holds 5.9 seconds after the flask broke and is over at 6.1.
    battle.seconds(5.9);
    EXPECT_TRUE(near->isStunned());
    battle.seconds(0.2);
    EXPECT_FALSE(near->isStunned());
}

TEST(WeaponsTest, ABombBetweenTwoGoblinsGoesOffOnceAndThrowsRocksAway) {
    BattleFixture battle;
    battle.spawnStanding("metalhelmet", 290);
    battle.spawnStanding("metalhelmet", 310);
    const Handle<Enemy> bystander = battle.spawnStanding("tough", 250);
    const RockActor lying = battle.field.rocks.drop("nightshaderock", {345, 355});
    battle.seconds(1);
    // Thrown down between the two helmets so that it can touch both at once. A second explosion
    // would show in the log and would cost the tough bystander another 2 of the 3 health it
    // started with, leaving less than 1.
    battle.field.rocks.drop("bomb", {299, 330}).body->setVelocity({0, 400});
    battle.frames(4);
    EXPECT_EQ(battle.logged("hit#metalhelmet#bomb"), 1);
    EXPECT_EQ(bystander->health(), 1);
    EXPECT_GT(lying.body->velocity().x, 100);
    EXPECT_EQ(battle.spilledCoins(), 0);
}

TEST(WeaponsTest, DebrisOfNoSizeIsNotThrownWhenARockBreaksOrADynamiteGoblinGoesOff) {
    for (const std::string sizes : {"", R"(sizes="4")"}) {
        SCOPED_TRACE(sizes);
        // Nothing else in the battle is made of steel.
        const std::string debris =
            R"(<particles number="12" type="steel" xpower="-50,50" ypower="-50,0" )" + sizes + "/>";
        const std::string blast = R"(<blast radius="120" power="12" hitstrength="2" stuntime="5"/>)";
        // Both definitions carry the same debris, so one count of steel pieces serves for the
        // breaking rock and for the dynamite goblin.
        BattleFixture battle(
            {.rocks = R"(<rock id="minifireball" radius="7" density="2" explodeonimpact="y">)" + debris + "</rock>",
             .enemies = R"(<enemy id="dynamite" defaultanim="walk" speed="1.5">)" + blast + debris + "</enemy>"});
        const auto steel = [&] {
            return std::ranges::count_if(battle.all<Particle>(), [](const Particle* piece) {
                return piece->texture().name.starts_with("particles/particle-steel-");
            });
        };
        const int pieces = sizes.empty() ? 0 : 12;

        const Handle<Rock> rock = battle.drop("minifireball", WALL_TOP);
        ASSERT_TRUE(battle.runUntil([&] { return !rock; }, 3));
        EXPECT_EQ(steel(), pieces);
        // The pieces of the rock must be gone first, or they would be counted again with those of
        // the goblin.
        ASSERT_TRUE(battle.runUntil([&] { return steel() == 0; }));

        const Handle<Enemy> dynamite = battle.spawnStanding("dynamite", 300);
        // Stands 40 away, well inside the blast radius of 120. Its death shows that the explosion
        // works whether or not debris is thrown.
        const Handle<Enemy> neighbour = battle.spawnStanding("normal", 340);
        battle.dropOn(*dynamite);
        EXPECT_FALSE(dynamite);
        EXPECT_FALSE(neighbour);
        EXPECT_EQ(steel(), pieces);
    }
}

TEST(WeaponsTest, FireSpreadsToAllWhoCanBurnAndPaysNothing) {
    BattleFixture battle;
    // The three stand 19 apart with the burning one in the middle, so the fire can reach a
    // neighbour on either side. The fireproof one is the only goblin left at the end.
    const Handle<Enemy> first = battle.spawnStanding("tough", 300);
    const Handle<Enemy> second = battle.spawnStanding("normal", 319);
    const Handle<Enemy> fireproof = battle.spawnStanding("fireproof", 281);
    battle.dropOn(*first, "minifireball");
    battle.seconds(0.5);
    EXPECT_TRUE(first->isRunningAroundOnFire());
    EXPECT_TRUE(second->isRunningAroundOnFire());
    EXPECT_EQ(fateOf(fireproof), "2 left");
    EXPECT_EQ(battle.logged("burn#normal#caughtfire"), 1);
    EXPECT_EQ(battle.spilledCoins(), 0);
    battle.seconds(12);
    EXPECT_EQ(battle.field.horde.list().size(), 1) << "the ashes are cleared away";
}

struct SpecialsTest : testing::Test {
    // The battle is a member and so is built before this body runs, which puts the gems on top of
    // whatever the fixture has set up.
    SpecialsTest() { Settings::addGems(10); }

    void openMenu() {
        battle.tap(*battle.game.hud().specialButton());
        battle.seconds(0.6);
    }
    // The menu pauses the game, so this returns as soon as the battle runs again after the choice
    // is confirmed. The tests count their frames and seconds from there.
    void use(const std::string& special) {
        openMenu();
        battle.press("specialweapon-" + special);
        battle.seconds(0.6);
        battle.press("buttonicon-yes");
        battle.runUntil([this] { return !battle.game.paused(); }, 2);
    }

    BattleFixture battle{
        {.elements = "<availablespecial>rockavalanche,balllightning,meteoriteshower</availablespecial>"}};
};

TEST_F(SpecialsTest, AnAvalancheCostsGemsSpansTheCastleAndRestsTheButtonForAMinute) {
    openMenu();
    battle.press("button-x");
    battle.seconds(0.5);
    EXPECT_EQ(Settings::gems(), 10);

    use("rockavalanche");
    EXPECT_EQ(Settings::gems(), 7);
    const ActorList<Rock>& rocks = battle.field.rocks.list();
    ASSERT_EQ(rocks.size(), 14);
    EXPECT_NEAR(rocks[0]->x(), Global::castleX() + 17, 0.01);
    // The 14 rocks lie 34 apart, starting half a gap inside the castle, so the last is 17 + 13 *
    // 34 = 459 from its edge.
    EXPECT_NEAR(rocks[13]->x(), Global::castleX() + 17 + 13 * 34, 0.01);

    // The first tap comes after 59 seconds and must do nothing. With the 0.6 that openMenu waits
    // and one second more, the next comes at 60.6 and opens the menu, which shows as a pause.
    battle.seconds(59);
    openMenu();
    EXPECT_FALSE(battle.game.paused());
    battle.seconds(1);
    openMenu();
    EXPECT_TRUE(battle.game.paused());
}

TEST_F(SpecialsTest, AShowerDropsItsRocksOneAtATime) {
    use("meteoriteshower");
    battle.frames(14);
    EXPECT_TRUE(battle.field.rocks.list().empty());
    battle.frames(16);
    EXPECT_EQ(battle.field.rocks.list().size(), 2);
    battle.seconds(15);
    // Rocks are numbered in order, so number 41 here means that the shower dropped 40 before it.
    EXPECT_EQ(battle.drop("standard", WALL_TOP)->rockID(), 41);
}

TEST_F(SpecialsTest, LightningStrikesTheOldestTwelveAndPaysNothingForOneWhoHasGone) {
    std::vector<Handle<Enemy>> goblins;
    for (int i = 0; i < 13; ++i)
        goblins.push_back(battle.spawnStanding(i == 1 ? "boss-goliath" : "normal", 50 + 45 * i));
    use("balllightning");
    // Taken away after the lightning is released but before it has done its work, so one of its
    // twelve targets no longer exists.
    battle.field.horde.remove(battle.field.horde.list()[0]);
    battle.seconds(0.6);
    EXPECT_EQ(fateOf(goblins[1]), "11 left");
    EXPECT_EQ(fateOf(goblins[11]), "gone");
    EXPECT_EQ(fateOf(goblins[12]), "1 left");
    // Of the twelve targets one was removed and the goliath survives with 11 health, which leaves
    // ten kills at 100. The thirteenth goblin is out of the count and keeps its 1 health.
    EXPECT_EQ(battle.field.score, 10 * 100);
    EXPECT_FALSE(battle.shows("ball-lightning"));
}

} // namespace
