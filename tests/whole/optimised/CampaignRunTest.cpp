/*
 * Plays the whole campaign through a player that looks at which section is showing, does what that
 * section asks for and looks again. CampaignRun keeps this loop, and battles, retries and
 * minigames all hang on it; a lost battle re-enters the loop to read on to the next try. The first
 * test breaks off and relaunches at chosen points, then replays a level and tries each skirmish
 * mode. The second stays in one process and compares memory early and late. Assertions leave only
 * the function they are in, so the loops also ask whether the test has failed.
 */
#include "battle/Game.h"
#include "battle/field/Battlefield.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "screens/SelectWeapon.h"
#include "services/Medals.h"
#include "services/Settings.h"
#include "support/PlayJourney.h"
#include "support/TavernPlayer.h"
#include "support/TestPlayer.h"
#include "support/whole/Traveller.h"

#include <fstream>
#include <gtest/gtest.h>
#include <malloc.h>
#include <set>

// The shipped campaign, played from the launch to the final report by touches alone.

using namespace Global;

namespace {

constexpr int CHAPTER = 1;
constexpr int MOST_TRIES = 20;
constexpr int MOST_KILOBYTES = 64 * 1024;

// A figure of the kernel's about this process.
int kilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    int figure = 0;
    // The field is given with its colon, as in "VmRSS:", because words are split at white space.
    // The number after it is taken, and 0 is returned if the field does not turn up.
    for (std::string word; status >> word;)
        if (word == field)
            status >> figure;
    return figure;
}

int kilobytesAllocated() {
    const auto heap = mallinfo2();
    // Adds the blocks in use within the heap to those that malloc has mapped separately, which the
    // first figure leaves out.
    return static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
}

// All but those that stay: the floor, the defenders, the flags, and bombs that lie in wait for a goblin.
int passingBodies(const Battlefield& field) {
    const auto lurks = [](RockActor rock) { return rock->isBomb() && rock.body->isSleeping(); };
    // The 1 is the floor. With 20 bodies, 3 crossbows, 2 archers, 4 flags and 1 sleeping bomb, 20
    // - 1 - 3 - 2 - 4 - 1 = 9 are still passing.
    return field.space.bodyCount() - 1 - field.defenders.crossbows().size() - field.defenders.archers().size() -
           field.flags.list().size() - static_cast<int>(std::ranges::count_if(field.rocks.list(), lurks));
}

std::string leftOvers(const Battlefield& field) {
    std::ostringstream text;
    text << passingBodies(field) << " bodies are left:";
    for (const RockActor rock : field.rocks.list())
        text << ' ' << rock->rockType() << " at " << rock->x() << ',' << rock->y();
    for (const EnemyActor enemy : field.horde.list())
        text << ' ' << enemy->enemyType() << " at " << enemy->x() << ',' << enemy->y();
    return text.str();
}

class CampaignRun : public Traveller {
public:
    // The same seed goes to the traveller and to its player.
    CampaignRun(int width, std::uint64_t seed) : Traveller(width, seed), _player(Skill::sharp(), seed) {}

    void begin() {
        launchToTheMenu();
        confirm("campaign-small");
        awaitNextSection();
    }

    void resume() {
        pressButton("continue-small");
        awaitNextSection();
    }

    // Until that section shows with that level next to be won.
    void playUntil(int level, std::string_view name) {
        // Each turn plays one section. If the wanted one already shows, nothing is played; if the
        // level has gone past the wanted one, the assertion ends what would otherwise never stop.
        while (!testing::Test::HasFailure() && !(Settings::levelID() == level && sectionName() == name)) {
            SCOPED_TRACE("Level " + std::to_string(Settings::levelID()) + ", " + std::string(sectionName()));
            ASSERT_LE(Settings::levelID(), level);
            _playSection();
            checkTrace();
        }
    }

    // A level that is not yet won keeps its number, so only the sections before its battle are
    // gone through.
    void readOnToTheBattle() { playUntil(Settings::levelID(), SECTION_GAME); }

    // Up to the results.
    void win() {
        // Each turn of the condition is a full battle. The twentieth loss fails the test, and
        // every second loss asks for new weapons, in case the chosen ones are what loses.
        for (int tries = 1; !_player.playBattle(*this).won; ++tries) {
            ASSERT_LT(tries, MOST_TRIES) << "The level cannot be won";
            retry(tries % 2 == 0);
            if (testing::Test::HasFailure())
                return;
        }
        // With nothing more coming, whatever still flies, rolls or lies about has to go by itself.
        const Battlefield& field = find<Game>()->field();
        // The bodies are counted while the results are up, before goOn leaves the battle and takes
        // the field with it.
        EXPECT_TRUE(runUntil([&] { return passingBodies(field) == 0; }, 120)) << leftOvers(field);
    }

    void retry(bool withNewWeapons) {
        // Also counts the battle that the test loses on purpose, since that one is retried through
        // here too.
        ++battlesLost;
        seconds(4);
        // New weapons are a wish only: where that button is not offered, the plain restart is
        // used.
        confirm(withNewWeapons && button("restart-weapon") ? "restart-weapon" : "restart");
        awaitNextSection();
        readOnToTheBattle();
    }

    void quitToTheMenu() {
        confirm("menu");
        awaitNextSection();
        EXPECT_EQ(sectionName(), SECTION_MENU);
    }

    void closeTheReport() {
        seconds(20);
        pressButton("x");
        EXPECT_EQ(sectionName(), SECTION_MENU);
    }

    int battlesLost = 0;
    std::set<std::string> minigamesPlayed;

private:
    void _playSection() {
        if (sectionName() == SECTION_MINIGAME)
            return _playMinigame(getMiniGame(CHAPTER, Settings::levelID()));
        // Returns without goOn, because chooseWeapons leaves the screen by itself.
        if (sectionName() == SECTION_SELECTWEAPON)
            return _player.chooseWeapons(*this);
        if (sectionName() == SECTION_GAME)
            win();
        // Reached after a won battle, to leave its results, and for every section not handled
        // above, such as a cutscene or a letter.
        goOn();
    }

    void _playMinigame(std::string_view id) {
        minigamesPlayed.emplace(id);
        if (id == MINIGAME_TRAVELLING) {
            // A lost journey is no failure. It is skipped if the game offers that and otherwise
            // restarted, in which case playUntil finds the minigame again and plays it once more.
            if (!playJourney(*this))
                pressButton(button("skip") ? "skip" : "restart");
            return awaitNextSection();
        }
        // An id that matches none of the three is played as blackjack.
        const auto play = id == MINIGAME_DICE       ? playDice
                          : id == MINIGAME_PACHINKO ? playPachinko
                          : id == MINIGAME_MINIGOLF ? playMinigolf
                                                    : playBlackjack;
        ASSERT_TRUE(play(*this)) << id;
    }

    TestPlayer _player;
};

TEST(WholeGame, IsPlayedThroughInSeveralSittingsAndThenReplayedAndSkirmished) {
    CampaignRun game(683, 1);
    const int levels = getNoOfLevels(CHAPTER);
    game.begin();

    game.playUntil(5, SECTION_GAME);
    // A sharp player might never lose, so an idle one makes sure that losing and retrying are gone
    // through.
    ASSERT_FALSE(TestPlayer(Skill::idle()).playBattle(game).won);
    game.retry(false);

    // Where the game is closed, a few seconds in.
    const std::pair<int, std::string_view> breaks[] = {
        {8, SECTION_GAME},          {13, SECTION_MINIGAME}, {26, SECTION_POSTCUTSCENE},
        {39, SECTION_LETTER},       {51, SECTION_MINIGAME}, {63, SECTION_LETTER},
        {80, SECTION_SELECTWEAPON}, {levels, SECTION_GAME}, {levels + 1, SECTION_POSTCUTSCENE},
    };
    for (const auto& [level, closedIn] : breaks) {
        // The breaks have to be in ascending order of level, as playUntil cannot go back. The last
        // lies one past the final level, where the game stands once that is won.
        game.playUntil(level, closedIn);
        ASSERT_FALSE(HasFailure());
        game.seconds(3);
        const int gems = Settings::gems(), medals = getNoOfMedalsComplete(UNIVERSAL_MEDALS);
        game.launchToTheMenu();
        game.resume();
        // The level must match exactly, but the section need not: a game closed in the letter at
        // level 39 may resume elsewhere, as long as it is not in a minigame or the cutscene after
        // a battle.
        ASSERT_EQ(Settings::levelID(), level);
        // What was cut short is not lost, and a minigame that has paid is not played again.
        for (const std::string_view once : {SECTION_MINIGAME, SECTION_POSTCUTSCENE})
            EXPECT_EQ(game.sectionName() == once, closedIn == once) << level << " resumes in " << game.sectionName();
        EXPECT_EQ(Settings::gems(), gems);
        EXPECT_EQ(getNoOfMedalsComplete(UNIVERSAL_MEDALS), medals);
    }
    game.playUntil(levels + 1, SECTION_ENDGAME);
    game.closeTheReport();
    // A set, so a minigame met at several levels counts once.
    EXPECT_EQ(game.minigamesPlayed.size(), 5u);

    game.launchToTheMenu();
    ASSERT_TRUE(Settings::hasJustCompletedChapter(CHAPTER));
    game.chooseReplay(75);
    game.playUntil(75, SECTION_GAME);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(game.find<Game>()->isReplay());
    game.win();
    game.quitToTheMenu();

    for (int mode = 0; mode < std::ssize(skirmishModes()); ++mode) {
        game.chooseSkirmish(mode);
        game.readOnToTheBattle();
        // The battle only has to end; winning is not asked for.
        ASSERT_TRUE(TestPlayer().playBattle(game, 3600).ended);
        game.quitToTheMenu();
    }
    game.launchToTheMenu();
    // Looked at after another launch, so the figures have outlasted one. Replaying level 75 must
    // not have lowered the last level completed.
    EXPECT_EQ(Settings::getLastLevelCompleted(CHAPTER), levels);
    for (const ModeRow& mode : skirmishModes())
        EXPECT_GT(Settings::getSkirmishTime(mode.id), 0) << mode.id;
    std::cout << "Battles lost: " << game.battlesLost << ". Hours played: " << game.platform.clock.elapsed / 3.6e6
              << ".\n";
}

// In one sitting, since a restart would free whatever had been piling up. The peak is the process's, so run it alone.
TEST(WholeGame, HoldsNoMoreMemoryAfterTheLastLevelThanAfterTheTenth) {
    CampaignRun game(854, 2);
    game.begin();
    game.playUntil(10, SECTION_GAME);
    game.win();
    game.quitToTheMenu();
    // Taken in the menu, where the run also ends, so that both measurements see the game in the
    // same state.
    const int resident = kilobytes("VmRSS:"), allocated = kilobytesAllocated();

    game.resume();
    game.playUntil(getNoOfLevels(CHAPTER) + 1, SECTION_ENDGAME);
    game.closeTheReport();

    // The resident size also moves with the code that has been paged in and the allocator's spare room, so the growth
    // is taken from what is allocated.
    const int growth = kilobytesAllocated() - allocated;
    // With 40000 kilobytes resident after level 10, for example, less than 2000 more may be
    // allocated by the end.
    EXPECT_LT(growth, resident * 5 / 100);
    EXPECT_LT(kilobytes("VmHWM:"), MOST_KILOBYTES);
    std::cout << "Kilobytes resident after level 10: " << resident << ", after the last: " << kilobytes("VmRSS:")
              << ", at most: " << kilobytes("VmHWM:") << ". Allocated: " << allocated << ", then " << growth
              << " more.\n";
}

} // namespace
