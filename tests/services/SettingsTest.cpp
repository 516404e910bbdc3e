/*
 * Exercises saved progress, currencies, options and statistics through the free functions of
 * Settings. A test changes that state, then either reads it back, compares the XML in the save
 * file, or calls start() again to show what survives a restart. load() takes the other way in,
 * feeding a hand-written save through the same compressed form that getEncodedSaveGame() gives
 * out. The state outlives a single call, so the order of calls within a test matters.
 */
#include "data/Global.h"
#include "engine/assets/AssetStore.h"
#include "support/Harness.h"
#include "support/PlayerRig.h"

#include <climits>
#include <gmock/gmock.h>

using namespace Settings;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SettingsTest : testing::Test, PlayerRig {
    SettingsTest() {
        // Set before start(), so that the run begins with these three levels. Only level 2 has a
        // flag count.
        documents.levelData1 = R"(<levelData><level id="1"/><level id="2" flags="4"/><level id="3"/></levelData>)";
        start();
    }

    static void load(const std::string& content) {
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(decodeAndLoadSaveData(TextCodec::compress("<save>" + content + "</save>")));
    }

    static void pass(std::initializer_list<int> levels) {
        // The arguments are chapter, level, score, flags lost and time.
        for (const int level : levels)
            setStats(1, level, 100, 0, 60);
    }
};

} // namespace

TEST_F(SettingsTest, WritesTheSaveFormatAndReadsAllOfItBack) {
    setStats(1, 1, 4200, 2, 95);
    setChapterComplete(1);
    setSkirmishStats(Global::MODE_UNDEAD, 10, 20);
    setSkirmishStats(Global::MODE_HOLDICH, 30, 40);
    // The second result for a mode replaces the first whole: 10 and 20 give way to 50 and 60, and
    // the entry keeps its place before holdich.
    setSkirmishStats(Global::MODE_UNDEAD, 50, 60);
    unlockMode(Global::MODE_UNDEAD);
    unlockMode(Global::MODE_HOLDICH);
    incrementLevel(1);
    setPreCoins(35);
    setLoadPoint(Global::SECTION_POSTCUTSCENE);
    decreaseSFX();
    increaseMusic();
    toggleBlood();
    toggleTextAA();
    // Unlike the calls with false further down, this one also writes the file, so it comes last
    // and the file holds all the changes above.
    addGems(7);

    // Compared character for character, so indentation and attribute order are part of the format.
    // The chapter counts as passed although two of its levels do not: setChapterComplete() sets
    // its own mark.
    const std::string expected = R"(<save>
  <main chapter="1" level="2" gems="7" precoins="35" loadpoint="Section Post Cutscene" sfx="9" music="6" )"
                                 R"(bloodred="true" textaa="true" />
  <time timestamp="1700000000000" />
  <stats>
    <chapter id="1" passed="true">
      <level id="1" passed="true" score="4200" flagslost="2" time="95" />
      <level id="2" passed="false" score="0" flagslost="0" time="0" />
      <level id="3" passed="false" score="0" flagslost="0" time="0" />
    </chapter>
    <gamemode id="undead" score="50" time="60" />
    <gamemode id="holdich" score="30" time="40" />
  </stats>
  <unlockedmodes>MODE_UNDEAD,MODE_HOLDICH</unlockedmodes>
</save>
)";
    EXPECT_EQ(xmlIn(SAVE_FILE), expected);

    // A second start must rebuild the same state from the file alone.
    start();
    EXPECT_EQ(TextCodec::uncompress(getEncodedSaveGame()), expected);
    EXPECT_EQ(getFlagsLost(1, 1), 2);
    EXPECT_EQ(getSkirmishTime(Global::MODE_UNDEAD), 60);
    EXPECT_EQ(getSkirmishTime(Global::MODE_ASSAULT), 0);
    EXPECT_TRUE(isModeUnlocked(Global::MODE_HOLDICH));
    EXPECT_FALSE(isModeUnlocked(Global::MODE_ASSAULT));
    // incrementLevel() moved the player from level 1 to 2, whose flags are 4.
    EXPECT_EQ(Global::getNoOfFlags(1, 0), 4) << "level 0 is the player's level";
}

TEST_F(SettingsTest, AFirstRunHasNoFileUntilSomethingIsSaved) {
    // The false keeps a change in memory: 3 - 1 leaves 2 gems, and still no file.
    addGems(3, false);
    useGems(1, false);
    EXPECT_EQ(gems(), 2);
    EXPECT_FALSE(doesLocalSaveExist());
    EXPECT_EQ(checkLocalMainSaveTime(), -1);

    // Spending 5 of 2 gems stops at 0, and without the false it writes the first file.
    useGems(5);
    // The file keeps the time at which it was written, while getEncodedSaveGame() stamps the
    // moment of the call, 500 later.
    clock.elapsed = 500;
    EXPECT_EQ(checkLocalMainSaveTime(), clock.epoch);
    EXPECT_EQ(timeStampOf(getEncodedSaveGame()), clock.epoch + 500);
    EXPECT_THAT(xmlIn(SAVE_FILE),
                HasSubstr(R"(gems="0" precoins="0" loadpoint="null" sfx="10" music="5" bloodred="false")"));
    start();
    EXPECT_FALSE(skirmishModeAvailable());
}

TEST_F(SettingsTest, LoadingTakesValuesAsTheyStandAndWritesNothing) {
    Audio::changeMusic("MUSICMainTheme");
    // Text that is no number reads as 0, a fraction is cut off, and only a lower-case "true"
    // counts as true. Music 2.9 therefore becomes 2, which reaches the sound device as 0.2.
    load(R"(<main level="many" gems="-4" sfx="15" music="2.9" bloodred="TRUE"/>)");
    EXPECT_EQ(levelID(), 0);
    EXPECT_EQ(gems(), -4);
    EXPECT_EQ(loadPoint(), "");
    EXPECT_FALSE(bloodRed());
    EXPECT_DOUBLE_EQ(sound.musicVolume, 0.2);
    EXPECT_TRUE(storage.files.empty());

    // The range is applied when a value is stepped, not when it is loaded: 15 goes down to 14,
    // then the step up lands on the maximum of 10.
    decreaseSFX();
    EXPECT_EQ(sfx(), 14);
    increaseSFX();
    EXPECT_EQ(sfx(), 10);
    // Three steps down from 2 give 1, 0 and 0.
    for (int step = 0; step < 3; ++step)
        decreaseMusic();
    EXPECT_EQ(music(), 0);
}

TEST_F(SettingsTest, ProgressIsTheUnbrokenRunFromTheFirstLevel) {
    // Level 3 alone is no progress, because the count stops at the first gap. Passing 1 makes it
    // 1, and passing 2 closes the gap so that the earlier 3 counts at once.
    pass({3});
    EXPECT_EQ(getLastLevelCompleted(1), 0);
    pass({1});
    EXPECT_EQ(getLastLevelCompleted(1), 1);
    EXPECT_FALSE(hasCompletedLastLevel(1));
    pass({2});
    EXPECT_TRUE(hasCompletedLastLevel(1));
    // Passing all the levels does not by itself make this true; setChapterComplete() has not been
    // called here.
    EXPECT_FALSE(hasJustCompletedChapter(1));

    // From level 1 the count goes 2, 3, 4 and stays there, one past the last of three levels.
    for (int win = 0; win < 5; ++win)
        incrementLevel(1);
    EXPECT_EQ(levelID(), 4);
}

TEST_F(SettingsTest, ANewCampaignKeepsWhatWasEarned) {
    setStats(1, 1, 100, 3, 60);
    setChapterComplete(1);
    setLevelID(4);
    setPreCoins(9);
    setLoadPoint(Global::SECTION_MINIGAME);
    addGems(5);
    unlockMode(Global::MODE_ARCHERS);
    // This counter is held by Global, yet resetVars() must clear it too.
    Global::setTravellingFails(2);

    // Both calls belong to a new campaign: level, coins and level statistics start over, while
    // gems, load point and unlocked modes stay.
    resetVars();
    resetCampaignStats(1);
    EXPECT_EQ(levelID(), 1);
    EXPECT_EQ(preCoins(), 0);
    EXPECT_EQ(Global::travellingFails(), 0);
    EXPECT_EQ(getLastLevelCompleted(1), 0);
    EXPECT_EQ(getFlagsLost(1, 1), 0);
    EXPECT_EQ(gems(), 5);
    EXPECT_EQ(loadPoint(), Global::SECTION_MINIGAME);
    EXPECT_THAT(unlockedModes(), ElementsAre(Global::MODE_ARCHERS));
    pass({1, 2, 3});
    EXPECT_TRUE(hasJustCompletedChapter(1));
}

TEST_F(SettingsTest, ATextThatIsNoSaveChangesNothing) {
    addGems(12, false);
    // Whole encodings can be compared because the clock stands still in this test; otherwise their
    // timestamps would differ.
    const std::string before = getEncodedSaveGame();
    // Each text fails at a different stage: nothing at all, a stream cut short, a whole stream
    // that is no XML, XML without its closing tag, and a well-formed text of another kind.
    for (const std::string& text : {std::string(), before.substr(0, 40), TextCodec::compress("plain words"),
                                    TextCodec::compress(R"(<save><main gems="1"/>)"), Medals::getEncodedMedalsData()}) {
        // Cleared for each text, so that the message found below belongs to this one.
        traces.clear();
        EXPECT_FALSE(decodeAndLoadSaveData(text));
        EXPECT_FALSE(timeStampOf(text));
        EXPECT_TRUE(traced("Cannot read"));
        EXPECT_EQ(getEncodedSaveGame(), before);
    }
}

TEST_F(SettingsTest, EachDamagedFileIsKeptAndCountsAsAbsent) {
    for (const char* wreck : {"first wreck", "second wreck"}) {
        // In the second round this overwrites the good file that saveGame() has just made.
        file(SAVE_FILE) = wreck;
        start();
        EXPECT_EQ(levelID(), 1);
        EXPECT_FALSE(doesLocalSaveExist());
        EXPECT_EQ(checkLocalMainSaveTime(), -1);
        saveGame();
        EXPECT_TRUE(doesLocalSaveExist());
    }
    // The second damaged file gets a number, so the first is not overwritten.
    EXPECT_EQ(file("file1.dat.damaged"), "first wreck");
    EXPECT_EQ(file("file1.dat.damaged2"), "second wreck");
}

TEST_F(SettingsTest, WildValuesNeitherOverflowNorPassForProgress) {
    // These numbers lie far outside an int, so reading them must limit them before any conversion.
    load(R"(<main chapter="7" level="1e99" gems="99999999999" music="-1e99"/><unlockedmodes>MODE_X</unlockedmodes>)");
    EXPECT_EQ(chapterID(), 7);
    // Chapter 7 is accepted as a number but has no levels, so its battle is empty.
    EXPECT_TRUE(Global::battleSetup(Global::MODE_CAMPAIGN).actions.empty());
    // Gems already stand at the largest int; adding 10 must stay there and not wrap round to a
    // negative number.
    addGems(10);
    EXPECT_EQ(gems(), INT_MAX);
    incrementLevel(1);
    EXPECT_EQ(levelID(), 4);
    decreaseMusic();
    EXPECT_EQ(music(), 0);

    // Results for levels that do not exist must not count as progress.
    pass({-3, INT_MAX});
    EXPECT_EQ(getLastLevelCompleted(1), 0);
    setSkirmishStats("MODE_X", 1, 2);
    EXPECT_EQ(getSkirmishTime("MODE_X"), 0);

    // The smallest int minus 1 would overflow; the result has to be 0.
    load(R"(<main gems="-2147483648"/>)");
    useGems(1);
    EXPECT_EQ(gems(), 0);
}

TEST_F(SettingsTest, MissingStatisticsAreMadeInTheirPlace) {
    // First a save with no statistics at all, then one that knows only level 3 of the chapter.
    for (const char* stats : {"", R"(<stats><chapter id="1"><level id="3" passed="true"/></chapter></stats>)"}) {
        load(stats);
        EXPECT_EQ(getFlagsLost(1, 2), 0);
        setStats(1, 2, 100, 5, 60);
        EXPECT_EQ(getFlagsLost(1, 2), 5);
        EXPECT_EQ(getLastLevelCompleted(1), 0);
        pass({3, 1});
        // Levels 1 and 2 now join up with 3, whether 3 came from the save or from pass().
        EXPECT_EQ(getLastLevelCompleted(1), 3);
    }
}

TEST(TextSmoothing, ReachesTheFontsWhenSwitchedAndWhenLoaded) {
    const Harness game;
    // Held by reference, so the checks below see the same font object change without fetching it
    // again.
    const BitmapFont& font = AssetStore::get().font(Global::ARPEGIUSFONT);
    toggleTextAA();
    EXPECT_TRUE(font.smoothing);
    saveGame();
    // Switches smoothing off in memory, so that only the saved file can bring it back.
    resetOptions();
    EXPECT_FALSE(font.smoothing);
    loadLocalGame();
    EXPECT_TRUE(font.smoothing);
}
