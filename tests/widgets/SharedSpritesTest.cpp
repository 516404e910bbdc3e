/*
 * Checks small effect sprites inside a Harness by counting children, reading texture names and
 * sampling pixels. The SparkleArea tests step updateSparkle by hand: true lets stars be added,
 * false lets those present play out. The blood option is shared state, so the Particle test first
 * brings it to a known value.
 */
#include "data/BattleWords.h"
#include "services/Settings.h"
#include "support/Harness.h"
#include "support/Watching.h"
#include "widgets/CastleTopDropArea.h"
#include "widgets/Particle.h"
#include "widgets/SparkleArea.h"

#include <gtest/gtest.h>
#include <set>

TEST(SparkleArea, FillsToItsMaximumAndPlaysOutOnceInactive) {
    Harness game;
    SparkleArea* area = game.show<SparkleArea>(20, 30, 1.5);
    area->updateSparkle(true);
    EXPECT_EQ(area->numChildren(), 1);

    int most = 0;
    for (int i = 0; i < 300; ++i) {
        area->updateSparkle(true);
        most = std::max(most, area->numChildren());
        ASSERT_EQ(area->bounds(), (Rect{0, 0, 20, 30}));
    }
    EXPECT_EQ(most, 4);
    EXPECT_GT(updatesUntil([&] { area->updateSparkle(false); }, [&] { return area->numChildren() == 0; }, 55), 0);
}

TEST(SparkleArea, AStarSwellsAndShrinksBack) {
    Harness game;
    SparkleArea* area = game.show<SparkleArea>(20, 10, 1, "purple");
    std::set<std::string> lives;
    for (int i = 0; i < 40; ++i) {
        std::string sizes;
        // The first update starts a star and the later ones, being inactive, add no other, so one
        // pass follows one life from start to end.
        for (area->updateSparkle(true); area->numChildren() > 0; area->updateSparkle(false)) {
            const std::string_view name = game.find<Clip>()->texture().name;
            ASSERT_TRUE(name.ends_with("-purple"));
            // The size is the character before the last hyphen, noted when it changes: 1, 1, 2, 2,
            // 1 becomes 121.
            if (const char size = name[name.rfind('-') - 1]; !sizes.ends_with(size))
                sizes += size;
        }
        lives.insert(sizes);
    }
    // Forty lives must between them show all four peaks, from 2 to 5, and no other course.
    EXPECT_EQ(lives, (std::set<std::string>{"121", "12321", "1234321", "123454321"}));
}

TEST(Particle, OnlyBloodFollowsTheBloodOption) {
    Harness game;
    if (!Settings::bloodRed())
        Settings::toggleBlood();
    EXPECT_EQ(Particle(Global::PARTICLE_BLOOD, 4).texture().name, "particles/particle-blood-4");
    Settings::toggleBlood();
    EXPECT_EQ(Particle(Global::PARTICLE_BLOOD, 4).texture().name, "particles/particle-blood-green-4");

    const Particle chip(Global::PARTICLE_ROCK, 7);
    EXPECT_EQ(chip.texture().name, "particles/particle-rock-7");
    EXPECT_EQ(chip.pivot(), (Point{3, 3}));
}

TEST(CastleTopDropArea, IsFramedInGreenOrRed) {
    Harness game;
    CastleTopDropArea* area = game.show<CastleTopDropArea>(100.9, 50);
    EXPECT_EQ(game.pixel(2, 2), 0x003300u);
    EXPECT_EQ(game.pixel(1, 25), 0x00FF00u);

    area->setReady(false);
    EXPECT_EQ(game.pixel(97, 47), 0x330000u);
    // The width of 100.9 is cut to 100, so column 98 belongs to the right border, while column 97
    // is inside.
    for (const auto& [x, y] : {std::pair{50, 1}, {50, 48}, {1, 25}, {98, 25}})
        EXPECT_EQ(game.pixel(x, y), 0xFF0000u) << x << ", " << y;
    EXPECT_EQ(area->width(), 100);
}
