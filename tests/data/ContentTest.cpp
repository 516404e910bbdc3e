/*
 * Checks the tables of levels, modes, rocks, specials and medals for entries that contradict each
 * other or point nowhere. Campaign levels and skirmish modes pass through the same battle check,
 * which hands their scripts, rocks and necromancers to smaller helpers. References are tested by
 * looking up the id and inspecting the row that comes back, for a matching id or for values that a
 * blank row would lack.
 */
#include "data/Global.h"
#include "support/PlayerRig.h"

#include <gmock/gmock.h>
#include <set>

// The built-in documents hang together. A look-up never fails, so a mistyped id would otherwise go unnoticed.

using namespace Global;
using testing::AnyOf;
using testing::Each;
using testing::Gt;

namespace {

// More would run under the weapon selection's prompt on the narrowest stage.
constexpr int MOST_CANDIDATES = 28;
// The towers have no posts for more.
constexpr int MOST_CROSSBOWS = 4;
constexpr int MOST_ARCHERS = 2;

struct ContentTest : testing::Test, PlayerRig {};

void expectRocks(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const WeaponRow& rock = weapon(id);
        // A row for a mistyped id lacks these values, so this catches both unknown rocks and those
        // without a text or a recharge time.
        EXPECT_FALSE(rock.shortName.empty() || rock.info.empty() || rock.recharge == 0) << id << " cannot be offered";
    }
}

void expectSoundScript(const std::vector<LevelAction>& actions) {
    EXPECT_FALSE(actions.empty());
    for (const LevelAction& action : actions) {
        EXPECT_NE(action.kind, LevelAction::Kind::Unknown) << action.type;
        EXPECT_THAT(action.side, AnyOf("", SIDE_L, SIDE_R));
        // An enemy action names its one type directly, while other kinds may carry a list. A speed
        // above 0 marks a real enemy; the random crawler is exempt.
        for (const std::string& type :
             action.kind == LevelAction::Kind::Enemy ? std::vector{action.name} : action.types)
            EXPECT_TRUE(enemy(type).speed > 0 || type == ENEMYTYPE_RANDOMCRAWLER) << type;
    }
}

// A necromancer neither leaves nor takes a flag, so a player with no coins and no bows must still be able to kill him.
void expectAnswerToNecromancers(const BattleSetup& setup) {
    // The necromancer may be named directly or hidden in a list of types.
    const auto sendsOne = [](const LevelAction& action) {
        return action.name == ENEMYTYPE_NECROMANCER || std::ranges::count(action.types, ENEMYTYPE_NECROMANCER) > 0;
    };
    if (std::ranges::none_of(setup.actions, sendsOne))
        return;
    EXPECT_TRUE(!setup.rocksDisabled && setup.weaponSlots > 0);
    // The first slot may hold several rocks, and whichever comes up must be free and do harm.
    for (const std::string& id : setup.slotWeapons(1))
        EXPECT_TRUE(weapon(id).cost == 0 && weapon(id).strength > 0) << id;
}

void expectSoundBattle(const BattleSetup& setup) {
    EXPECT_NE(getCastleRandomSeed(setup.castleType), 0);
    // Comparing the name with the one asked for reveals a look-up that returned some other row.
    EXPECT_EQ(skyProfile(setup.background).name, setup.background);
    EXPECT_EQ(skirmishMode(setup.unlockedSkirmish).id, setup.unlockedSkirmish);
    EXPECT_THAT(setup.bonuses, Each(AnyOf(BONUS_FAIRY, BONUS_TREASURE, BONUS_DYNAMITE)));
    EXPECT_LE(setup.flags, NOOFFLAGS);
    EXPECT_LE(setup.crossbows, MOST_CROSSBOWS);
    EXPECT_LE(setup.archers, MOST_ARCHERS);
    expectSoundScript(setup.actions);
    expectAnswerToNecromancers(setup);

    EXPECT_LE(setup.weaponSlots, MAX_WEAPON_SLOTS);
    if (setup.offersWeaponSelection()) {
        // One slot goes to the standard rock, so four slots need at least three candidates. A
        // single slot still needs one, or there would be nothing to select.
        EXPECT_GE(std::ssize(setup.availableWeapons), std::max(setup.weaponSlots - 1, 1));
        EXPECT_LE(std::ssize(setup.availableWeapons), MOST_CANDIDATES);
    }
    expectRocks(setup.availableWeapons);
    std::set<int> slots;
    for (const FixedSlotRow& slot : setup.fixedSlots) {
        // The id is recorded only if it is in range, and a second slot with the same id fails to
        // insert.
        EXPECT_TRUE(slot.id >= 1 && slot.id <= setup.weaponSlots && slots.insert(slot.id).second) << slot.id;
        expectRocks(slot.weapons);
    }
    for (const std::string& id : setup.availableSpecial)
        EXPECT_GT(getSpecialCost(id), 0) << id;

    EXPECT_FALSE(setup.intro.note.empty());
    // The closing letter may be missing, but a letter that has a text needs both a recipient and a
    // sender.
    for (const LetterRow* letter : {&setup.intro, &setup.postNote})
        EXPECT_TRUE(letter->note.empty() || !(letter->to.empty() || letter->from.empty())) << letter->note;
}

} // namespace

TEST_F(ContentTest, EveryBattleNamesOnlyWhatExists) {
    // Without levels the loop would pass with nothing checked.
    ASSERT_GT(getNoOfLevels(1), 0);
    for (int level = 1; level <= getNoOfLevels(1); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        expectSoundBattle(levelSetup(1, level));
    }
    EXPECT_EQ(skirmishModes().size(), 4u);
    for (const ModeRow& mode : skirmishModes()) {
        SCOPED_TRACE(mode.id);
        // The pause menu and the save file know a mode by the game's own table, and would lose one that is not in it.
        EXPECT_FALSE(getGameModeXMLTag(mode.id).empty());
        expectSoundBattle(mode.setup);
    }
}

TEST_F(ContentTest, EveryRockHasABodyDebrisAndRealOffspring) {
    for (const WeaponRow& rock : weapons()) {
        SCOPED_TRACE(rock.id);
        // A rock is either round or a box: having both shapes fails, and so does having neither.
        EXPECT_NE(rock.radius > 0, rock.boxSize.has_value());
        EXPECT_GT(rock.density, 0);
        EXPECT_GT(getParticleDensity(rock.debris.type), 0);
        EXPECT_THAT(rock.debris.sizes, Each(Gt(0)));
        // The flags must agree with their numbers in both directions: a bomb without a blast is
        // wrong, and so is a blast on a rock that is no bomb.
        EXPECT_EQ(rock.bomb, rock.blast.radius > 0);
        EXPECT_EQ(rock.stuns, rock.stunTime > 0);
        EXPECT_EQ(rock.slows, rock.slowTime > 0 && rock.slowAmount > 0);
        EXPECT_EQ(isRepeatSpawn(rock.id), rock.repeatSpawn.timer > 0);
        // Arrows are no rock and have no row, so they are accepted by name.
        for (const std::string& spawned : {rock.split.spawnType, rock.repeatSpawn.spawnType})
            EXPECT_TRUE(spawned == ARROWS || weapon(spawned).id == spawned) << spawned;
    }
    // Ball lightning drops no rocks; other specials need a falling rock that does harm.
    for (const SpecialRow& row : specials())
        EXPECT_TRUE(row.id == BALLLIGHTNING || getRockStrength(row.rockFall.rockType) > 0) << row.id;
}

TEST_F(ContentTest, ASecondGradeIsStrongerAndDearer) {
    const auto measures = [](const WeaponRow& rock) {
        // A rock may do its damage through what it breaks into or releases, so the strength of its
        // offspring counts as well.
        const int offspring = getRockStrength(rock.split.spawnType) + getRockStrength(rock.repeatSpawn.spawnType);
        return std::array{rock.strength,
                          rock.stunTime,
                          rock.slowTime,
                          rock.effectRadius,
                          rock.blast.hitStrength,
                          rock.split.arrowStrength,
                          rock.repeatSpawn.strength,
                          offspring};
    };
    for (const std::string& id : gameMode_getAvailableWeapons(MODE_ASSAULT)) {
        if (!id.ends_with('2'))
            continue;
        SCOPED_TRACE(id);
        const std::string stem = id.substr(0, id.size() - 1);
        // The first grade may be written without a digit: for "rock2" this tries "rock" and then
        // "rock1".
        const WeaponRow& first = weapon(stem).id.empty() ? weapon(stem + "1") : weapon(stem);
        // A blank row costs nothing, so this also stops the test when neither spelling exists.
        ASSERT_GT(first.cost, 0);
        EXPECT_GT(getRockCost(id), first.cost);
        EXPECT_THAT(measures(weapon(id)), testing::Pointwise(testing::Ge(), measures(first)));
        // No measure may drop, so any difference at all means that at least one has risen.
        EXPECT_NE(measures(weapon(id)), measures(first));
    }
}

TEST_F(ContentTest, EveryModeHasMedalsAndEveryMedalItsOwnKey) {
    for (const ModeRow& mode : skirmishModes())
        EXPECT_GE(getMaxMedals(mode.id), 6) << mode.id;
    EXPECT_EQ(getMedalGameModeID(UNIVERSAL_MEDALS), "um");

    // Groups and medals share one set, so a medal's key may not equal a group's id either.
    std::set<std::string> keys;
    for (const MedalGroupRow& group : getMedalGroups()) {
        EXPECT_TRUE(keys.insert(group.id).second) << group.id;
        for (const MedalRow& row : group.medals) {
            SCOPED_TRACE(row.key);
            EXPECT_TRUE(keys.insert(row.key).second);
            EXPECT_TRUE(row.value >= 1 && row.value <= 3);
            EXPECT_FALSE(row.name.empty() || row.info.empty());
        }
    }
}
