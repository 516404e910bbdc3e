/*
 * Feeds battle events to the log and reads back the counters that medals are judged by. An event
 * raises several keys made of its words joined by #, each under a group prefix such as "um#" or
 * "ca1#". Hits are also remembered by rock number, from which a combo's size is worked out, until
 * the rock or the whole hit log is flushed. Medal conditions use the same keys, with an optional
 * count at the end.
 */
#include "data/ScreenWords.h"
#include "support/PlayerRig.h"

#include <climits>
#include <gtest/gtest.h>

using namespace Log;

namespace {

struct LogTest : testing::Test, PlayerRig {
    using Counts = std::map<std::string, int>;

    // Under the campaign's group and the universal one alike.
    static void expectCounts(const Counts& counts) {
        for (const char* group : {"ca1#", "um#"}) {
            for (const auto& [key, count] : counts)
                EXPECT_EQ(readMedalValueFromDB(group + key), count) << group << key;
        }
    }

    static void hit(const char* target, int rockNumber) {
        addEvent(Global::MODE_CAMPAIGN, {HIT, target, "heavy", rockNumber});
    }

    // The hit is logged first because the combo counts it: a lone combo has size 1.
    static void combo(const char* enemy, int rockNumber) {
        hit(enemy, rockNumber);
        addComboEvent(Global::MODE_CAMPAIGN, enemy, "heavy", rockNumber);
    }
};

} // namespace

TEST_F(LogTest, EachKindOfEventRaisesItsOwnKeys) {
    // Numbers after the words stay out of the keys and do not add to the count: GET with 25 gold
    // raises "get#gold" by 1. With no third word, STUN raises "stun#tough" twice.
    const std::pair<std::vector<Word>, Counts> cases[] = {
        {{HIT, "normal", "heavy", 7},
         {{"hit#normal#heavy", 1}, {"hit#normal", 1}, {"hit#heavy", 1}, {"hit", 1}, {"hit#normal#heavy#7", 0}}},
        {{KILL, "runner", "floor"}, {{"kill#runner#floor", 1}, {"kill#runner", 1}, {"kill#floor", 1}, {"kill", 1}}},
        {{SLOW, "tough", "iceball", 2}, {{"slow#tough#iceball", 1}, {"slow#iceball", 1}, {"slow", 1}}},
        {{BURN, "tough", "caughtfire"}, {{"burn#tough", 1}, {"burn#caughtfire", 1}, {"burn", 1}}},
        {{STUN, "tough"}, {{"stun#tough", 2}, {"stun", 1}}},
        {{CFIRE, "normal", "tough"},
         {{"cfire#normal#tough", 1}, {"cfire#normal", 1}, {"cfire#tough", 0}, {"cfire", 1}}},
        {{USE, "veryheavy"}, {{"use#veryheavy", 1}, {"use", 1}}},
        {{GET, "gold", 25}, {{"get#gold", 1}, {"get", 1}}},
        {{END, "day"}, {{"end#day", 1}, {"end", 0}}},
    };
    for (const auto& [words, counts] : cases) {
        // Clears the counters, since the cases share keys.
        Log::init();
        addEvent(Global::MODE_CAMPAIGN, words);
        expectCounts(counts);
    }
}

TEST_F(LogTest, ASkirmishCountsForItselfAndTheUniversalGroupOnly) {
    addEvent(Global::MODE_HOLDICH, {USE, "standard"});
    addEvent(Global::UNIVERSAL_MEDALS, {USE, "standard"});
    EXPECT_EQ(readMedalValueFromDB("ho#use"), 1);
    // The skirmish adds one here and the event logged straight to the universal group another.
    EXPECT_EQ(readMedalValueFromDB("um#use"), 2);
    EXPECT_EQ(readMedalValueFromDB("ca1#use"), 0);
}

TEST_F(LogTest, ACombosSizeCountsOneRocksLivingTargets) {
    hit("runner", 5);
    // Hits on remains are not targets, nor are those by rocks 6 and 0, so the combo with rock 5
    // has size 2.
    for (const char* remains : {"corpse", "ashes", "onfire"})
        hit(remains, 5);
    hit("runner", 6);
    hit("runner", 0);
    combo("runner", 5);
    expectCounts({{"cmbo#2", 1}, {"cmbo#heavy#2", 1}, {"cmbo#runner#2", 1}, {"cmbo#runner#heavy#2", 1}});

    hit("fairy", 5);
    combo("tough", 5);
    // Rock 5 now has two runners, a fairy and a tough one, making 4. The key with the enemy's name
    // counts that kind alone, hence "tough#1".
    expectCounts({{"cmbo#3", 0}, {"cmbo#4", 1}, {"cmbo#tough#1", 1}, {"cmbo#tough#4", 0}});
}

TEST_F(LogTest, HitsAreForgottenWithTheirRockAndWithTheBattle) {
    hit("runner", 5);
    hit("runner", 6);
    flushRockFromHitLog(5);
    combo("runner", 5);
    combo("runner", 6);
    // Rock 5 starts again at 1, while rock 6 still has its earlier hit and reaches 2.
    expectCounts({{"cmbo#1", 1}, {"cmbo#2", 1}});

    flushHitLog();
    combo("runner", 6);
    expectCounts({{"cmbo#1", 2}, {"cmbo#3", 0}});
}

TEST_F(LogTest, AConditionIsAKeyAndACount) {
    // A closing number is the count, cut to a whole number, and 1 if there is none. After cmbo the
    // first number is the size and belongs to the key, so "um#cmbo#2#1000" asks for 1000 combos of
    // two.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"um#kill#standard", "um#kill#standard", 1},
        {"um#kill#runner#veryheavy#5", "um#kill#runner#veryheavy", 5},
        {"um#burn#20.9", "um#burn", 20},
        {"um#cmbo#2", "um#cmbo#2", 1},
        {"um#cmbo#runner#2", "um#cmbo#runner#2", 1},
        {"um#cmbo#2#1000", "um#cmbo#2", 1000},
    };
    for (const auto& [condition, key, count] : cases) {
        EXPECT_EQ(getConditionEvent(condition), key);
        EXPECT_EQ(getConditionCount(condition), count);
        // One short must fail and the exact count must pass.
        writeMedalValueFromDB(key, count - 1);
        EXPECT_FALSE(checkMedal(condition)) << condition;
        writeMedalValueFromDB(key, count);
        EXPECT_TRUE(checkMedal(condition)) << condition;
    }
    EXPECT_FALSE(checkMedal("um#slow#0")) << "a key never counted meets nothing";
}

TEST_F(LogTest, ACountStopsAtItsLargest) {
    writeMedalValueFromDB("um#use", INT_MAX);
    addEvent(Global::MODE_CAMPAIGN, {USE, "standard"});
    // One more would overflow the int.
    EXPECT_EQ(readMedalValueFromDB("um#use"), INT_MAX);
}
