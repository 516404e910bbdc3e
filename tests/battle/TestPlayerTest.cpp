#include "support/TestPlayer.h"

#include "services/Settings.h"
#include "support/BattleFixture.h"
#include "support/Trial.h"

#include <gtest/gtest.h>

// The campaign's balance rests on the test player, so these hold it to a person's limits.

TEST(TestPlayer, WinsTheFirstLevelWhichIsLostByDoingNothing) {
    EXPECT_TRUE(Trial{}.play().won);
    const BattleReport idle = Trial{.skill = Skill::idle()}.play();
    EXPECT_TRUE(idle.ended);
    EXPECT_FALSE(idle.won);
}

TEST(TestPlayer, ReactsLateAndTouchesAtMostThreeTimesASecond) {
    BattleFixture battle({.actions = R"(<action type="enemy" name="tough" count="12" predelay="1"/>)",
                          .elements = R"(<extras crossbows="4" archers="2"/><weaponslots>
                                         <slot id="1" weapons="standard"/><slot id="2" weapons="iceball"/>
                                         <slot id="3" weapons="heavy"/></weaponslots>
                                         <availablespecial>rockavalanche</availablespecial>)",
                          .coins = 900});
    Settings::addGems(50);
    // In plain view under the drop area, so that nothing but the player's reaction holds up the first touch.
    battle.spawnStanding("normal", 300);
    const double appearedAt = battle.platform.clock.elapsed;
    std::vector<double> touchedAt;
    battle.stage().addEventListener(Event::TOUCH, &battle.game, [&](Event& event) {
        if (event.data<Touch>().phase == TouchPhase::Began)
            touchedAt.push_back(battle.platform.clock.elapsed);
    });

    TestPlayer(Skill::sharp()).playBattle(battle, 30);

    ASSERT_GT(touchedAt.size(), 20u);
    EXPECT_GT(touchedAt.front() - appearedAt, 249);
    for (std::size_t i = 1; i < touchedAt.size(); ++i)
        EXPECT_GT(touchedAt[i] - touchedAt[i - 1], 333);
    EXPECT_GE(Settings::gems(), 50);
}
