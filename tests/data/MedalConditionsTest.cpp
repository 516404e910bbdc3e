/*
 * Models what battles can report, writes it to Log, and compares the counters with the medals.
 * possibleEvents derives the events from a battle's setup, report writes them, and the first test
 * reads every condition back once all modes are in. The second test plays out with real goblins a
 * few combinations that the model merely assumes. A new rule about weapons or enemies has to be
 * reflected in possibleEvents, or the first test judges medals by outdated play.
 */
#include "battle/elements/Crossbow.h"
#include "data/Global.h"
#include "support/BattleFixture.h"
#include "support/BattleStock.h"
#include "support/PlayerRig.h"

#include <gmock/gmock.h>

// No medal asks for the impossible: everything that a group's battles could report goes through the real event log,
// and each condition must then have been counted.

using namespace Global;

namespace {

// A medal that asks for a longer combo than this fails the test, as no longer one is ever
// reported.
constexpr int LONGEST_COMBO = 5;

using Words = std::vector<std::string_view>;

// The events that one battle can report, without their rock numbers. A combo is its target and its rock.
std::set<std::vector<std::string>> possibleEvents(const BattleSetup& setup) {
    const BattleStock stock(setup);
    std::set<std::vector<std::string>> events;
    // Words only point at texts, some of them inside stock, so each event is copied into strings
    // that outlive this function.
    const auto add = [&](const Words& words) { events.emplace(words.begin(), words.end()); };

    for (const std::string& id : stock.offered)
        add({Log::USE, id});
    for (const std::string& id : setup.availableSpecial)
        add({Log::USE, id});
    if (setup.coinsAvailable)
        add({Log::GET, GOLD});
    if (setup.gemsAvailable)
        add({Log::GET, GEM});

    // Targets that can be hit but are not enemies of their own: they get hit events and nothing
    // else.
    Words bystanders{CORPSE};
    if (stock.fairies)
        bystanders.push_back(BONUS_FAIRY);
    // Burning goblins and their ashes need at least one fiery rock in the battle.
    if (std::ranges::any_of(stock.rocks, [](const std::string& id) { return weapon(id).fiery; }))
        bystanders.insert(bystanders.end(), {ONFIRE, ASHES});
    for (const std::string& type : stock.enemies) {
        // Without a floatation device an enemy cannot be dropped to its death, and there is no
        // balloon, propeller or parachute to hit.
        if (enemy(type).floatationDeviceLife == 0)
            continue;
        add({Log::KILL, type, FLOOR});
        if (type == ENEMYTYPE_BALLOON)
            bystanders.insert(bystanders.end(), {ATTACHED_BALLOON, FREE_BALLOON});
        else if (type == ENEMYTYPE_PROPELLER)
            bystanders.insert(bystanders.end(), {ATTACHED_PROPELLER, FREE_PROPELLER});
        else
            bystanders.push_back(ATTACHED_PARACHUTE);
    }

    Words causes(stock.rocks.begin(), stock.rocks.end());
    if (stock.arrows) {
        causes.push_back(ARROW);
        add({Log::USE, ARROW});
    }
    for (const std::string_view cause : causes) {
        const WeaponRow& rock = weapon(cause);
        // Arrows count as deadly whatever strength their row gives; a rock needs some strength.
        const bool hurts = cause == ARROW || rock.strength > 0;
        // A combo takes several hits by one rock, which must therefore not burst, explode or split
        // at the first.
        const bool staysWhole = !rock.explodeOnImpact && !rock.explodeOnTouch && !rock.bomb && !spawnsNewRocks(cause);
        for (const std::string_view target : bystanders)
            add({Log::HIT, target, cause});
        for (const std::string& type : stock.enemies) {
            // Equal numbers mean death: a strength of 3 against a health of 3 leaves nobody to
            // stun.
            const bool survives = enemy(type).health > rock.strength;
            add({Log::HIT, type, cause});
            if (hurts)
                add({Log::KILL, type, cause});
            if (survives && !rock.fiery)
                add({Log::STUN, type, cause});
            // A rock that kills outright can still slow if its effect has a radius.
            if (rock.slows && (survives || rock.effectRadius > 0))
                add({Log::SLOW, type, cause});
            // Deaths by blast are logged under EXPLOSION and not under the rock that caused them.
            if (rock.bomb)
                add({Log::KILL, type, EXPLOSION});
            if (rock.fiery && !enemy(type).fireProof) {
                add({Log::BURN, type, cause});
                add({Log::CFIRE, type});
            }
            if (cause != ARROW && staysWhole)
                add({Log::CMBO, type, cause});
        }
    }
    return events;
}

void report(std::string_view mode, const std::vector<std::string>& event) {
    constexpr int rockNumber = 1;
    // A combo cannot be written as a single event. It is played as five hits by the same rock
    // number, with a combo event after each from the second on, which covers lengths 2 to 5.
    if (event[0] != Log::CMBO)
        Log::addEvent(mode, {event.begin(), event.end()});
    else
        for (int hits = 1; hits <= LONGEST_COMBO; ++hits) {
            Log::addEvent(mode, {Log::HIT, event[1], event[2], rockNumber});
            if (hits > 1)
                Log::addComboEvent(mode, event[1], event[2], rockNumber);
        }
    Log::flushHitLog();
}

} // namespace

TEST(MedalConditions, EachCanBeMetInItsGroupsBattles) {
    PlayerRig rig;
    std::set<std::vector<std::string>> campaign;
    for (int level = 1; level <= getNoOfLevels(1); ++level)
        campaign.merge(possibleEvents(levelSetup(1, level)));
    // The set has merged the levels, so an event possible on many of them is reported once. That
    // suffices, because the checks ask only for a count above 0.
    for (const auto& event : campaign)
        report(MODE_CAMPAIGN, event);
    for (const ModeRow& mode : skirmishModes())
        for (const auto& event : possibleEvents(mode.setup))
            report(mode.id, event);

    std::vector<std::string> awardedByName;
    for (const MedalGroupRow& group : getMedalGroups()) {
        for (const MedalRow& row : group.medals) {
            // These medals hang on no countable event. Their keys are gathered and compared with a
            // fixed list, which must grow along with them.
            if (Log::getConditionWord(row.fullCondition) == Log::END) {
                awardedByName.push_back(row.key);
                continue;
            }
            EXPECT_GT(Log::readMedalValueFromDB(Log::getConditionEvent(row.fullCondition)), 0) << row.fullCondition;
            // The placeholder must be in the text exactly when the condition asks for more than
            // one.
            EXPECT_EQ(row.info.find("#COUNT#") != std::string::npos, Log::getConditionCount(row.fullCondition) > 1)
                << row.info;
        }
    }
    EXPECT_THAT(awardedByName, testing::UnorderedElementsAre(
                                   "CA1_END1", "CA1_END25", "CA1_ZOMBIES", "CA1_END100", "CA1_MINIGAMEBLACKJACK",
                                   "CA1_MINIGAMEDICE", "CA1_MINIGAMEPACHINKO", "CA1_MINIGAMEMINIGOLF",
                                   "CA1_TRAVELLING1", "CA1_TRAVELLING2", "CA1_TRAVELLING3", "CA1_COMPLETIONIST"));
}

// The model above takes it on trust that these can be brought off, and ordinary play never happens on them.
TEST(MedalConditions, TheTrickShotsCanBeMadeInARealBattle) {
    BattleFixture battle({.elements = R"(<extras crossbows="4"/>)"});
    const auto setAlight = [&] {
        const Handle<Enemy> goblin = battle.spawnStanding("tough", 340);
        battle.dropOn(*goblin, "minifireball");
        battle.seconds(0.5);
        return goblin;
    };

    battle.dropOn(*setAlight(), "heavy");
    EXPECT_EQ(battle.logged("hit#onfire#heavy"), 1);
    battle.seconds(10);

    const Handle<Enemy> ashes = setAlight();
    // The handle is tested first because the goblin may be gone before its ashes are seen.
    ASSERT_TRUE(battle.runUntil([&] { return ashes && ashes->burnComplete(); }, 10));
    // y grows downward, so the largest y picks the lowest bow, the one nearest to the ashes on the
    // ground.
    battle.tap(*std::ranges::max(battle.all<Crossbow>(), {}, [](const Crossbow* bow) { return bow->y(); }));
    battle.seconds(1);
    EXPECT_EQ(battle.logged("hit#ashes#arrow"), 1);

    // The goblins stand 40 and 80 to either side of the bomb's x, and the slowing is logged under
    // hailstone, not hailbomb.
    for (const int x : {260, 300, 380, 420})
        battle.spawnStanding("tough", x);
    battle.drop("hailbomb", {340, 170});
    battle.seconds(4);
    EXPECT_GT(battle.logged("slow#hailstone"), 0);
}
