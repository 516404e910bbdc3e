#include "data/Draws.h"
#include "data/Global.h"
#include "support/BattleFixture.h"
#include "widgets/Debris.h"

#include <gtest/gtest.h>
#include <map>

// Every rock is thrown at every kind of goblin, in whatever state chance finds it and in the thick of a crowd. Most of
// what can go wrong here is for the sanitizers to catch. `--gtest_shuffle --gtest_repeat=N` tries fresh seeds.
namespace {

// In frames: the time for a wave to spread over the field and the wall, and the pause after a volley.
constexpr IntPair APPROACH{120, 600};
constexpr IntPair LULL{1, 40};
constexpr int VOLLEYS = 3;
constexpr int MOST_WAVES = 300;
constexpr double ARROW_CHANCE = 0.15;

std::uint64_t seedFor(int run) {
    const int fresh = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    return 100 * fresh + run;
}

class MayhemTest : public testing::TestWithParam<int> {
protected:
    // Sends waves until every rock has struck one of each kind while it lived.
    void peltEvery(bool bosses) {
        for (const EnemyRow& enemy : Global::enemies())
            for (const WeaponRow& rock : Global::weapons())
                if (enemy.isBoss == bosses)
                    _untried[enemy.id].push_back(rock.id);
        for (int wave = 0; wave < MOST_WAVES && !_untried.empty() && !HasFailure(); ++wave) {
            _sendWave();
            for (int volley = 0; volley < VOLLEYS; ++volley) {
                field.horde.list().forEach([this](EnemyActor enemy) { _throwAt(*enemy); });
                _run(drawBetween(LULL));
                _strikeOffWhatHasHit();
            }
        }
        EXPECT_TRUE(_untried.empty() || HasFailure()) << "never struck: " << testing::PrintToString(_untried);
    }

    BattleFixture battle{{.elements = R"(<extras crossbows="4" archers="2"/>)", .seed = seedFor(GetParam())}};
    Battlefield& field = battle.field;

private:
    // The survivors stay on. The traps do not, or nobody would get past the edge of the stage.
    void _sendWave() {
        field.rocks.list().forEach([this](RockActor rock) { field.rocks.remove(rock); });
        for (const auto& entry : _untried) {
            const auto isOne = [&](const Enemy& enemy) { return enemy.enemyType() == entry.first && !enemy.isDead(); };
            if (!field.horde.list().find(isOne).isPresent())
                field.horde.add(entry.first, coinToss() ? Global::SIDE_L : Global::SIDE_R);
        }
        field.blessings.bless(Blessing::Flags);
        field.blessings.bless(Blessing::Money);
        _run(drawBetween(APPROACH));
    }

    // Anywhere on its picture, be that its head, its balloon or its ashes. Only arrows break the King's dome.
    void _throwAt(const Enemy& enemy) {
        Point at = drawPointIn(enemy.bounds());
        at.y = std::min(at.y, Global::FLOOR_Y - 15.0);
        if (enemy.isImmuneToRocks() || chance(ARROW_CHANCE))
            field.missiles.launchArrowAtPoint(at - Point{20, 0}, at, enemy.isImmuneToRocks() ? 10 : 1,
                                              Global::ARROWSOURCE_FRIENDLYARCHER);
        const auto untried = _untried.find(enemy.enemyType());
        field.rocks.drop(untried == _untried.end() ? drawFrom(Global::weapons()).id : drawFrom(untried->second), at);
    }

    void _strikeOffWhatHasHit() {
        for (auto& entry : _untried)
            std::erase_if(entry.second,
                          [&](const std::string& rock) { return battle.logged("hit#" + entry.first + "#" + rock); });
        std::erase_if(_untried, [](const auto& entry) { return entry.second.empty(); });
    }

    void _run(int frames) {
        for (int frame = 0; frame < frames && !HasFailure(); ++frame) {
            battle.frames();
            for (const EnemyActor enemy : field.horde.list()) {
                EXPECT_EQ(enemy->isDead(), enemy->currState() == Global::STATE_DEAD) << enemy->enemyType();
                // Far off the stage, a corpse may be knocked over the end of the floor.
                const bool onStage = enemy->x() > 0 && enemy->x() < Global::stageW();
                EXPECT_FALSE(onStage && enemy->y() > Global::FLOOR_Y)
                    << enemy->enemyType() << " fell through the floor";
            }
            // Debris would take most of the test's time, so it is blown off the stage.
            field.bursts.debris().forEachBody([](physics::Body& piece) { piece.setPosition({-100, 0}); });
        }
    }

    std::map<std::string, std::vector<std::string>> _untried;
};

TEST_P(MayhemTest, EveryRockStrikesEveryGoblinAndNothingIsLeftBehind) {
    SCOPED_TRACE("seed " + std::to_string(seedFor(GetParam())));
    const int bodiesOfTheCastle = field.space.bodyCount() - field.flags.list().size();
    peltEvery(false);
    peltEvery(true);

    // The survivors are sent home. Corpses, rocks, coins and debris must go by themselves, all but the waiting bombs.
    const auto cleared = [&] {
        field.horde.list().forEach([&](EnemyActor enemy) {
            if (!enemy->isDead())
                field.horde.remove(enemy);
        });
        const auto bombs = std::ranges::count_if(field.rocks.list(), [](RockActor rock) { return rock->isBomb(); });
        return field.space.bodyCount() - field.flags.list().size() - bombs == bodiesOfTheCastle;
    };
    EXPECT_TRUE(battle.runUntil(cleared, 90))
        << field.horde.list().size() << " corpses, " << field.rocks.list().size() << " rocks";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MayhemTest, testing::Range(1, 4));

} // namespace
