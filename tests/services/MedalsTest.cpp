/*
 * Follows medals from logged events to announcement, save file and reload, using a small medal
 * document with three groups. Events raise counters in the log, which then checks the medals of
 * the universal group and of the group chosen by updateDataSet(). Awards and unfinished counts are
 * marked for saving and written at flush(), or earlier when something reads the file. The rig
 * starts the services afresh on the same stored files, which stands for a new run of the game.
 */
#include "data/MedalData.h"
#include "data/ScreenWords.h"
#include "support/PlayerRig.h"

#include <gmock/gmock.h>

using namespace Medals;
using Global::MODE_CAMPAIGN;
using Global::MODE_HOLDICH;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Medal groups carry the chapter number, while events are logged under the plain mode name.
constexpr std::string_view CAMPAIGN_GROUP = "MODE_CAMPAIGN1";

struct MedalsTest : testing::Test, PlayerRig {
    // The documents must be in place before start(), and the group is chosen after it.
    MedalsTest() {
        documents.levelData1 = R"(<levelData><level id="1"/><level id="2"/></levelData>)";
        documents.medalData = R"(<medalData>
            <medals group="UNIVERSAL_MEDALS" id="um">
              <medal id="ROCK" name="First Impression" condition="kill#standard" value="2"/>
              <medal id="RUNNER" condition="kill#runner"/>
              <medal id="KILL3" condition="kill#3"/>
              <medal id="KILL999" condition="kill#999"/>
              <medal id="GEM" condition="get#gem"/>
              <medal id="CMBO2" condition="cmbo#2"/>
            </medals>
            <medals group="MODE_CAMPAIGN1" id="ca1">
              <medal id="END1" condition="end#end1"/>
              <medal id="COMPLETIONIST" condition="end#completionist"/>
            </medals>
            <medals group="MODE_HOLDICH" id="ho"><medal id="KILL" condition="kill"/></medals>
          </medalData>)";
        start();
        updateDataSet(CAMPAIGN_GROUP);
    }

    static void kill(const char* enemy, const char* cause, std::string_view mode = MODE_CAMPAIGN) {
        Log::addEvent(mode, {Log::KILL, enemy, cause, 1});
    }

    static void load(const std::string& content) {
        // Packs the content as a medals save, so the tests can write just the elements that
        // matter.
        ASSERT_TRUE(decodeAndLoadMedalsData(TextCodec::compress("<medals>" + content + "</medals>")));
    }
};

} // namespace

TEST_F(MedalsTest, OneCheckAwardsOneMedalAndTheNextWaitsForItsOwnList) {
    kill("runner", "standard");
    // This kill meets both ROCK and RUNNER, but one check awards one medal of a list, the first.
    EXPECT_THAT(announced, ElementsAre("UM_ROCK"));
    Log::addEvent(MODE_CAMPAIGN, {Log::GET, "gem"});
    // RUNNER is still due, yet an event of another kind does not look at it; the next kill does.
    EXPECT_THAT(announced, ElementsAre("UM_ROCK", "UM_GEM"));
    kill("normal", "standard");
    EXPECT_THAT(announced, ElementsAre("UM_ROCK", "UM_GEM", "UM_RUNNER"));

    for (int hit = 0; hit < 2; ++hit)
        Log::addEvent(MODE_CAMPAIGN, {Log::HIT, "normal", "standard", 1});
    Log::addComboEvent(MODE_CAMPAIGN, "normal", "standard", 1);
    EXPECT_EQ(announced.back(), "UM_CMBO2");
    EXPECT_EQ(Global::getNoOfMedalsComplete(Global::UNIVERSAL_MEDALS), 4);
    // Four of six medals are 66.67 percent, cut to 66. An unknown group gives 0.
    EXPECT_EQ(Global::getPercentageMedalsComplete(Global::UNIVERSAL_MEDALS), 66);
    EXPECT_EQ(Global::getPercentageMedalsComplete("MODE_X"), 0);
}

TEST_F(MedalsTest, ABattleWatchesItsOwnGroupFirstAndNoOtherBattles) {
    updateDataSet(MODE_HOLDICH);
    // The second choice replaces the first, so the skirmish medal is no longer watched although
    // its count is met.
    updateDataSet(CAMPAIGN_GROUP);
    Log::writeMedalValueFromDB("ho#kill", 1);
    kill("normal", "floor");
    EXPECT_THAT(announced, IsEmpty());

    updateDataSet(MODE_HOLDICH);
    Log::writeMedalValueFromDB("um#kill#runner", 1);
    kill("normal", "floor", MODE_HOLDICH);
    // One event can award a medal from each list, the battle's own group coming first.
    EXPECT_THAT(announced, ElementsAre("HO_KILL", "UM_RUNNER"));
}

TEST_F(MedalsTest, TheFileCarriesAwardsAndUnfinishedCountsToTheNextRun) {
    kill("normal", "standard");
    awardStaticMedal(MODE_CAMPAIGN, "END1");
    kill("normal", "standard");
    flush();
    // Counts are kept for medals still to be won that have one above zero. Both entries share the
    // key "um#kill", and RUNNER, at 0, is left out.
    EXPECT_EQ(xmlIn(SAVE_FILE), R"(<medals>
  <awarded>UM_ROCK,CA1_END1</awarded>
  <time timestamp="1700000000000" />
  <stat medalid="UM_KILL3" dbkey="um#kill" dbval="2" />
  <stat medalid="UM_KILL999" dbkey="um#kill" dbval="2" />
</medals>
)");

    announced.clear();
    start();
    updateDataSet(MODE_HOLDICH);
    // No medal needs this key, so it was not in the file and starts from nothing.
    EXPECT_EQ(Log::readMedalValueFromDB("um#kill#normal"), 0);
    // The two saved kills and this one make three, which earns KILL3 as well as the skirmish's own
    // medal.
    kill("normal", "floor", MODE_HOLDICH);
    kill("normal", "standard", MODE_HOLDICH);
    awardStaticMedal(MODE_CAMPAIGN, "END1");
    // ROCK and END1 are met again but were awarded in the earlier run, so they are not announced
    // twice.
    EXPECT_THAT(announced, ElementsAre("HO_KILL", "UM_KILL3"));
}

TEST_F(MedalsTest, AFramesEventsShareOneWriteWhichNoReadCanMiss) {
    EXPECT_FALSE(doesLocalSaveExist());
    EXPECT_EQ(checkLocalMedalsSaveTime(), -1);
    for (int goblin = 0; goblin < 150; ++goblin)
        kill("normal", "explosion");
    flush();
    flush();
    // 150 kills wait for the first flush; the second finds nothing new to write.
    EXPECT_EQ(writesOf(SAVE_FILE), 1);

    clock.elapsed = 17;
    kill("normal", "explosion");
    // Asking for the time writes the waiting save first, so the answer already shows the clock at
    // 17.
    EXPECT_EQ(checkLocalMedalsSaveTime(), clock.epoch + 17);

    kill("normal", "explosion");
    // The waiting save goes out before the load replaces the awards. The file therefore still has
    // KILL3, and 150 + 1 + 1 = 152 kills.
    load("");
    flush();
    EXPECT_THAT(xmlIn(SAVE_FILE), HasSubstr("UM_KILL3</awarded>")) << "a load writes nothing of its own";
    EXPECT_THAT(xmlIn(SAVE_FILE), HasSubstr(R"(dbval="152")"));
}

TEST_F(MedalsTest, OnlyAListedCampaignMedalIsAwardedByName) {
    // END25 is not in the document, and KILL is listed but belongs to a skirmish; neither leaves a
    // save.
    awardStaticMedal(MODE_CAMPAIGN, "END25");
    awardStaticMedal(MODE_HOLDICH, "KILL");
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_FALSE(doesLocalSaveExist());

    awardStaticMedal(MODE_CAMPAIGN, "END1");
    ASSERT_THAT(announced, ElementsAre("CA1_END1"));
    EXPECT_TRUE(doesLocalSaveExist());
}

TEST_F(MedalsTest, CompletionNeedsEveryLevelEveryFlagAndEveryOtherMedal) {
    // Levels won of two, flags lost on the second, medals held, and whether that completes the
    // campaign. Each later case spoils one condition of the first.
    const std::tuple<int, int, const char*, bool> cases[] = {
        {2, 0, "CA1_END1", true}, {1, 0, "CA1_END1", false}, {2, 1, "CA1_END1", false}, {2, 0, "", false}};
    for (const auto& [levelsWon, flagsLost, awarded, earned] : cases) {
        Settings::resetCampaignStats(1);
        for (int level = 1; level <= levelsWon; ++level)
            Settings::setStats(1, level, 100, level == 2 ? flagsLost : 0, 60);
        // Loading replaces the awards, so the medal earned in the first case does not carry over
        // into the next.
        load(std::string("<awarded>") + awarded + "</awarded>");
        checkCampaignCompletionState(1);
        EXPECT_EQ(hasMedalBeenAwarded("CA1_COMPLETIONIST"), earned) << levelsWon << flagsLost << awarded;
    }
}

TEST_F(MedalsTest, LoadingReplacesTheAwardsButOnlyTheListedCounts) {
    kill("normal", "standard");
    // The unknown medal is not counted, and the stat without a key is passed over.
    load(R"(<awarded>UM_GEM,XX_UNKNOWN</awarded><stat dbkey="um#kill" dbval="998"/><stat/>)");
    EXPECT_FALSE(hasMedalBeenAwarded("UM_ROCK"));
    EXPECT_EQ(Global::getNoOfMedalsComplete(Global::UNIVERSAL_MEDALS), 1);
    EXPECT_EQ(Log::readMedalValueFromDB("um#kill"), 998);
    // Not listed in the loaded data, so the count from the kill above stays.
    EXPECT_EQ(Log::readMedalValueFromDB("um#kill#normal"), 1);

    // A game save is not a medals save: it is refused and the awards stay as they were.
    EXPECT_FALSE(decodeAndLoadMedalsData(Settings::getEncodedSaveGame()));
    EXPECT_TRUE(hasMedalBeenAwarded("UM_GEM"));
}

TEST_F(MedalsTest, ADamagedFileIsKeptUnderAnotherName) {
    file(SAVE_FILE) = "wreck";
    start();
    // The unreadable file is already out of the way after the start, before anything new is
    // written.
    EXPECT_FALSE(doesLocalSaveExist());
    forceSaveMedals();
    EXPECT_EQ(file("file2.dat.damaged"), "wreck");
    EXPECT_EQ(timeStampOf(file(SAVE_FILE)), clock.epoch);
}

TEST_F(MedalsTest, AChapterThatDoesNotExistEarnsUniversalMedalsOnly) {
    // The medal document has no group for chapter 7, so choosing it, awarding by name and checking
    // completion must all do nothing.
    Settings::decodeAndLoadSaveData(TextCodec::compress(R"(<save><main chapter="7"/></save>)"));
    updateDataSet("MODE_CAMPAIGN7");
    kill("normal", "standard");
    awardStaticMedal(MODE_CAMPAIGN, "END1");
    checkCampaignCompletionState(7);
    EXPECT_THAT(announced, ElementsAre("UM_ROCK"));
}

TEST_F(MedalsTest, AMedalIsFoundByItsKey) {
    EXPECT_EQ(Global::getMedalName("UM_ROCK"), "First Impression");
    EXPECT_EQ(Global::getMedalValue("UM_ROCK"), 2);
    // The key is the group's id in capitals, an underscore and the medal's id; the medal's id
    // alone finds nothing and gives 0.
    EXPECT_EQ(Global::getMedalValue("ROCK"), 0);
}
