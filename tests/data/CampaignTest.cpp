/*
 * Walks through the hundred levels and the skirmish modes and checks pacing, milestones,
 * winnability, letters and music. Most tests reduce a level's setup to the stock of enemies and
 * weapons that it can bring, collect the results in sets or maps, and compare these with the
 * game's tables. A failure inside a loop is labelled with its level.
 */
#include "data/Global.h"
#include "engine/core/Contains.h"
#include "screens/Letter.h"
#include "services/Settings.h"
#include "services/SoundNames.h"
#include "support/BattleStock.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <map>

// The campaign as a whole: it shows the player everything that the game has, a little at a time, and its story fits
// the screens that tell it.

using namespace Global;
using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int LEVELS = 100;

struct CampaignTest : testing::Test {
    // The letters are measured for overflow on a stage of this width.
    Harness game{{.width = STAGEW}};
};

std::string label(int level) {
    return "level " + std::to_string(level);
}

// What a player would notice as new on first meeting it.
std::set<std::string> sights(const BattleSetup& setup) {
    const BattleStock stock(setup);
    std::set<std::string> all = stock.enemies;
    all.insert(stock.offered.begin(), stock.offered.end());
    all.insert(setup.availableSpecial.begin(), setup.availableSpecial.end());
    all.insert(setup.bonuses.begin(), setup.bonuses.end());
    // Counts become words such as "slots 3", so that a change of number enters the set as a sight
    // of its own. The test looks the slots up by the same spelling.
    all.insert({setup.background, "slots " + std::to_string(setup.weaponSlots),
                "crossbows " + std::to_string(setup.crossbows), "archers " + std::to_string(setup.archers)});
    return all;
}

// The types listed here do not go for a flag, so they cannot help to lose a battle for the player.
bool takesAFlag(std::string_view type) {
    constexpr std::string_view groundlings[] = {
        ENEMYTYPE_ARCHER,      ENEMYTYPE_HELMETARCHER, ENEMYTYPE_PARATROOPERARCHER,
        ENEMYTYPE_NECROMANCER, ENEMYTYPE_TREASURE,     ENEMYTYPE_DYNAMITE};
    return !contains(groundlings, type);
}

} // namespace

TEST_F(CampaignTest, BringsSomethingNewEveryThirdLevelUntilAllHasBeenSeen) {
    // The loops below rely on this number, so a mismatch ends the test at once.
    ASSERT_EQ(getNoOfLevels(1), LEVELS);
    std::set<std::string> seen;
    int lastNovelty = 0;
    for (int level = 1; level <= LEVELS; ++level) {
        const std::size_t before = seen.size();
        // Moves over only what is not yet there, so the set grows exactly when the level shows
        // something new.
        seen.merge(sights(levelSetup(1, level)));
        if (seen.size() > before)
            lastNovelty = level;
        // Two levels in a row may pass without novelty. After one on level 4, levels 5 and 6 may
        // be plain, but on level 7 the difference would reach 3.
        EXPECT_LT(level - lastNovelty, 3) << label(level);
    }

    for (const EnemyRow& row : enemies())
        EXPECT_THAT(seen, Contains(row.id));
    // Takes the rocks on offer in this mode as the measure, not the whole weapon table, which also
    // holds rocks that others split into or spawn.
    for (const std::string& id : BattleStock(battleSetup(MODE_ASSAULT)).offered)
        EXPECT_THAT(seen, Contains(id));
    for (const SpecialRow& row : specials())
        EXPECT_THAT(seen, Contains(row.id));
    for (int sky = 1; sky <= NO_OF_SKIES; ++sky)
        EXPECT_THAT(seen, Contains(getSkyBGFromNumber(sky)));
    for (int slots = 1; slots <= MAX_WEAPON_SLOTS; ++slots)
        EXPECT_THAT(seen, Contains("slots " + std::to_string(slots)));
}

TEST_F(CampaignTest, BossesMinigamesAndSkirmishesComeWhereTheStoryAndMedalsExpectThem) {
    using Places = std::map<int, std::string>;
    Places bosses, minigames;
    std::map<std::string, int> unlockedAt;
    for (int level = 1; level <= LEVELS; ++level) {
        const BattleSetup& setup = levelSetup(1, level);
        for (const std::string& type : BattleStock(setup).enemies)
            if (enemy(type).isBoss)
                bosses[level] = type;
        // The variant is appended to the name, which gives keys such as "travelling1".
        if (getMiniGame(1, level) != NULL_TEXT)
            minigames[level] = std::string(getMiniGame(1, level)).append(getMiniGameVar(1, level));
        // Keeps the first level that unlocks a mode; later repeats are ignored.
        unlockedAt.emplace(setup.unlockedSkirmish, level);
    }
    EXPECT_EQ(bosses, (Places{{25, "boss-goliath"}, {75, "boss-prince"}, {100, "boss-king"}}));
    EXPECT_THAT(BattleStock(levelSetup(1, 50)).wave, Contains(ENEMYTYPE_NECROMANCER));
    EXPECT_TRUE(BattleStock(levelSetup(1, 100)).arrows) << "rocks cannot crack the King's dome";
    EXPECT_EQ(minigames, (Places{{13, "dice"},
                                 {26, "travelling1"},
                                 {38, "pachinko"},
                                 {51, "travelling2"},
                                 {63, "blackjack"},
                                 {76, "travelling3"},
                                 {88, "minigolf"}}));
    for (const ModeRow& mode : skirmishModes())
        EXPECT_TRUE(unlockedAt.contains(mode.id)) << mode.id;
    EXPECT_LE(unlockedAt[std::string(MODE_HOLDICH)], 12);
}

TEST_F(CampaignTest, EveryLevelCanEndEitherWay) {
    for (int level = 1; level <= LEVELS; ++level) {
        SCOPED_TRACE(label(level));
        const BattleSetup& setup = levelSetup(1, level);
        const BattleStock stock(setup);
        const bool hasBoss = std::ranges::any_of(stock.wave, [](const auto& type) { return enemy(type).isBoss; });
        for (const LevelAction& action : setup.actions)
            EXPECT_TRUE(hasBoss || action.kind != LevelAction::Kind::Repeat) << "only a boss's death stops a repeat";
        // To win, the player needs something that kills: arrows or at least one rock.
        EXPECT_TRUE(stock.arrows || !stock.rocks.empty());
        // To lose, the wave needs a flag taker for each flag: with three flags, at least three
        // such enemies.
        EXPECT_GE(std::ranges::count_if(stock.wave, takesAFlag), setup.flagCount());
    }
}

TEST_F(CampaignTest, EveryLetterIsItsOwnAndFitsItsPaper) {
    std::set<std::string> notes;
    const auto read = [&](bool post, std::string_view mode) {
        const LetterRow& letter = post ? battleSetup(mode).postNote : battleSetup(mode).intro;
        // Insertion fails on a text that was read before, which catches copied letters.
        EXPECT_TRUE(notes.insert(letter.note).second) << letter.note;
        game.stage().removeChildren();
        game.show<Letter>(post, mode);
        // Looks for the text up to the first # only. Without one, the search yields the end of the
        // string and the whole note is compared.
        EXPECT_TRUE(game.shows(letter.note.substr(0, letter.note.find('#'))));
        EXPECT_THAT(game.overflowingTexts(), IsEmpty());
    };
    for (int level = 1; level <= LEVELS; ++level) {
        SCOPED_TRACE(label(level));
        // The campaign's setup and letter follow the current level, so it must be set before
        // reading.
        Settings::setLevelID(level);
        read(false, MODE_CAMPAIGN);
        if (!levelSetup(1, level).postNote.note.empty())
            read(true, MODE_CAMPAIGN);
    }
    for (const ModeRow& mode : skirmishModes())
        read(false, mode.id);
}

TEST_F(CampaignTest, NamesOnlyRealTutorialsCutscenesAndTracksAndLeavesNoTrackUnheard) {
    // The screens start these themselves.
    std::set<std::string_view> heard{
        Audio::MUSIC_MAINTHEME,      Audio::MUSIC_OFFICIALORDERS,     Audio::MUSIC_DECISIONSDECISIONS,
        Audio::MUSIC_BATTLESTATIONS, Audio::MUSIC_PASSLEVEL,          Audio::MUSIC_FAILLEVEL,
        Audio::MUSIC_TAVERNGAMES,    Audio::MUSIC_STAGECOACHSABOTAGE, Audio::MUSIC_ATTHECASTLEGATES};
    for (int level = 1; level <= LEVELS; ++level) {
        SCOPED_TRACE(label(level));
        const BattleSetup& setup = levelSetup(1, level);
        heard.insert({setup.music, setup.intro.music, setup.postNote.music});

        // A look-up with an unknown name gives a tutorial without actions, which is how a wrong
        // name shows.
        for (const LevelAction& action : setup.actions)
            EXPECT_FALSE(action.kind == LevelAction::Kind::Tutorial && tutorial(1, action.name).actions.empty())
                << action.name;
        // These are copies that end with the loop, so the music is taken from the scene and the id
        // is not stored.
        for (const std::string& id : {setup.preCutscene, setup.postCutscene}) {
            const CutsceneRow& scene = cutscene(1, id);
            EXPECT_TRUE(id == NULL_TEXT || !scene.actions.empty()) << id;
            heard.insert(scene.music);
            for (const CutsceneAction& step : scene.actions)
                if (step.kind == CutsceneAction::Kind::Music)
                    heard.insert(step.name);
        }
    }
    for (const ModeRow& mode : skirmishModes())
        heard.insert({mode.setup.music, mode.setup.intro.music});

    // The markers for no music are not tracks and would upset the exact comparison.
    for (const std::string_view none : {NULL_TEXT, Audio::SILENCE, std::string_view()})
        heard.erase(none);
    std::vector tracks(std::begin(Audio::LOOPING_TRACKS), std::end(Audio::LOOPING_TRACKS));
    tracks.insert(tracks.end(), std::begin(Audio::ONE_SHOT_TRACKS), std::end(Audio::ONE_SHOT_TRACKS));
    // Works both ways: a name that is no track fails, and so does a track that nothing plays.
    EXPECT_THAT(heard, UnorderedElementsAreArray(tracks));
}
