/*
 * Takes the game to one named place after another, lets random touches loose there and then
 * demands a way out. Each entry of the table pairs a route with the level to save beforehand and a
 * check of having arrived. The test runs every entry at each width, in a fixed order: write the
 * save, launch, follow the route, confirm the place, play the monkey, look for the exit. One seed
 * per run settles the chance in all of these steps.
 */
#include "battle/Game.h"
#include "battle/Hud.h"
#include "battle/hud/SpecialMenuButton.h"
#include "data/Levels.h"
#include "data/ScreenWords.h"
#include "minigames/MiniGame_BaseClass.h"
#include "panels/InfoCredits.h"
#include "panels/SettingsMenu.h"
#include "panels/SkirmishMenu.h"
#include "panels/SocialMedia.h"
#include "panels/SpecialWeaponsMenu.h"
#include "panels/SystemMenu.h"
#include "panels/Tutorial.h"
#include "panels/medals/MedalsMenu.h"
#include "panels/results/AdGoblin.h"
#include "panels/results/FreeGemScreen.h"
#include "panels/results/GameOverMenu.h"
#include "screens/Cutscene.h"
#include "screens/EndGame.h"
#include "screens/Letter.h"
#include "screens/Menu.h"
#include "screens/SelectLevel.h"
#include "screens/SelectWeapon.h"
#include "screens/StartUp.h"
#include "screens/TextAA.h"
#include "services/Settings.h"
#include "support/TestPlayer.h"
#include "support/whole/Monkey.h"
#include "support/whole/Traveller.h"
#include "support/whole/WayOut.h"

#include <gtest/gtest.h>

// A monkey is let loose in each place of the game, and wherever it ends up there must be a way back to the menu. The
// seeds are fixed. For a long hunt on fresh ones, each of which --gtest_random_seed will repeat:
//
//     build/sanitize/tests/game_tests --gtest_filter='RandomTouches*' --gtest_shuffle --gtest_repeat=20

using namespace Global;

namespace {

constexpr int WIDTHS[] = {512, 683, 854};
constexpr int MONKEY_FRAMES = 1500;
constexpr int ANY_LEVEL = 0;

// Each of these starts at the menu.
using Route = std::function<void(Traveller&)>;

Route by(std::string_view button) {
    return [=](Traveller& game) { game.pressButton(button); };
}

// Weapons are chosen where that screen shows, and any other screen is just left. After three
// screens it gives up, so a route that never gets to the battle fails at the check of the place
// and does not loop for ever.
void readOnToTheBattle(Traveller& game) {
    for (int screen = 0; screen < 3 && game.sectionName() != SECTION_GAME; ++screen)
        game.find<SelectWeapon>() ? TestPlayer().chooseWeapons(game) : game.goOn();
    game.seconds(1);
}

void toTheBattle(Traveller& game) {
    game.pressButton("continue-small");
    game.awaitNextSection();
    readOnToTheBattle(game);
}

void toTheSkirmish(Traveller& game) {
    // The level picks the mode, so places with ANY_LEVEL go through different modes as the seed
    // changes. With five modes, for example, level 37 would give 37 % 5 = 2, the third. This
    // relies on saveBefore having unlocked them all.
    game.chooseSkirmish(Settings::levelID() % std::ssize(skirmishModes()));
    readOnToTheBattle(game);
}

void toTheSecondScreen(Traveller& game) {
    game.pressButton("continue-small");
    game.awaitNextSection();
    game.goOn();
}

void toThePause(Traveller& game) {
    toTheBattle(game);
    game.pressButton("system");
}

void toTheSpecials(Traveller& game) {
    toTheBattle(game);
    game.tap(*game.find<SpecialMenuButton>());
}

// Makes a longer route out of a shorter one: it follows the given route and then plays the battle
// to its outcome. Route and skill are captured by value, since the result is kept in the table
// long after this call.
Route fighting(Route route, Skill skill) {
    return [=](Traveller& game) {
        route(game);
        TestPlayer(skill).playBattle(game);
    };
}

// An idle player brings the battle to its results, and the goblin has to have appeared there by
// the end of the five seconds, as it is tapped without a check.
void toTheFreeGems(Traveller& game) {
    fighting(toTheBattle, Skill::idle())(game);
    game.seconds(5);
    game.tap(*game.find<AdGoblin>());
}

// The found pointer turns into true or false. Having no captures or state, each instance fits the
// plain function pointer in Place.
template <class T>
bool shows(const Traveller& game) {
    return game.find<T>();
}

struct Place {
    std::string_view name;
    // The next to be played in the save.
    int level;
    Route route;
    bool (*isThere)(const Traveller&);
};

// GoogleTest finds this overload by the argument's type, and the test names are made from what it
// prints. Names in the table must therefore differ from each other and hold only letters, digits
// and underscores.
void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// Has to stand above the table, which copies it while the file's globals are set up in order.
const Route RESUME = by("continue-small");

const Place PLACES[] = {
    {"StartUp", 1, &Traveller::launchAsOnADesktop, shows<StartUp>},
    {"Menu", ANY_LEVEL, [](Traveller&) {}, shows<Menu>},
    {"Settings", 1, by("gear"), shows<SettingsMenu>},
    {"Medals", ANY_LEVEL, by("medals"), shows<MedalsMenu>},
    {"Credits", 1, by("info-small"), shows<InfoCredits>},
    {"Sharing", 1, by("facebook"), shows<SocialMedia>},
    {"Skirmishes", ANY_LEVEL, by("skirmish-small"), shows<SkirmishMenu>},
    {"TextSmoothing", 1, by("aa-small"), shows<TextAA>},
    {"LevelList", 100, by("replay-small"), shows<SelectLevel>},
    {"Cutscene", 25, RESUME, shows<Cutscene>},
    {"Letter", 2, RESUME, shows<Letter>},
    {"Selection", 80, toTheSecondScreen, shows<SelectWeapon>},
    {"Tutorial", 3, toTheBattle, shows<Tutorial>},
    {"Battle", ANY_LEVEL, toTheBattle, shows<Game>},
    {"Archers", 37, toTheBattle, shows<Game>},
    {"King", 100, toTheBattle, shows<Game>},
    {"Skirmish", ANY_LEVEL, toTheSkirmish, shows<Game>},
    {"Pause", 80, toThePause, shows<SystemMenu>},
    {"Specials", 99, toTheSpecials, shows<SpecialWeaponsMenu>},
    {"Victory", 2, fighting(toTheBattle, Skill::sharp()), shows<GameOverMenu>},
    {"Defeat", 80, fighting(toTheBattle, Skill::idle()), shows<GameOverMenu>},
    {"SkirmishResults", ANY_LEVEL, fighting(toTheSkirmish, Skill::idle()), shows<GameOverMenu>},
    {"FreeGems", 80, toTheFreeGems, shows<FreeGemScreen>},
    {"Dice", 13, RESUME, shows<MiniGame_BaseClass>},
    {"Journey", 76, RESUME, shows<MiniGame_BaseClass>},
    {"Pachinko", 38, RESUME, shows<MiniGame_BaseClass>},
    {"Blackjack", 63, RESUME, shows<MiniGame_BaseClass>},
    {"Minigolf", 88, RESUME, shows<MiniGame_BaseClass>},
    {"Report", 101, toTheSecondScreen, shows<EndGame>},
};

// Past the first, which the menu cannot continue, and with no minigame before it.
int anyLevel(std::uint64_t seed) {
    // The remainder runs from 0 to the number of levels less 2, so the sum runs from 2 to the last
    // level. If there were 100 levels, seed 3 would give 2 + 111 % 99 = 14, and seed 4 would land
    // 37 levels further on, at 51.
    const int level = 2 + static_cast<int>(seed * 37 % (getNoOfLevels(1) - 1));
    return getMiniGame(1, level) == NULL_TEXT ? level : level + 1;
}

// Marks every level below the given one as won. The fourth figure cycles through 1, 2 and 0, so
// the save holds a mixture. Level 1 leaves the loop without a turn.
void saveBefore(int level) {
    for (int won = 1; won < level; ++won)
        Settings::setStats(1, won, 500, won % 3, 60);
    Settings::setLevelID(level);
    for (const ModeRow& mode : skirmishModes())
        Settings::unlockMode(mode.id);
    Settings::addGems(30, false);
    // Comes last, so that everything set above is in the save before the game is launched.
    Settings::saveGame();
}

struct RandomTouches : testing::TestWithParam<Place> {};

TEST_P(RandomTouches, BreakNothingAndLeaveAWayOut) {
    const Place& place = GetParam();
    // Without --gtest_shuffle the base is 0 and each run gets the same seed every time.
    std::uint64_t seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    // Gives each place a block of seeds as long as the list of widths, so no two runs share one.
    // With base 0, the third place starts from 2 * 3 = 6 and uses 7, 8 and 9; the fourth goes on
    // with 10.
    seed =
        (seed * std::size(PLACES) + (std::ranges::find(PLACES, place.name, &Place::name) - PLACES)) * std::size(WIDTHS);

    for (const int width : WIDTHS) {
        SCOPED_TRACE(width);
        Traveller game(width, ++seed);
        saveBefore(place.level == ANY_LEVEL ? anyLevel(seed) : place.level);
        game.launchToTheMenu();
        place.route(game);
        // Checked before the monkey starts, since otherwise a broken route would go unnoticed and
        // the wrong place would be tested.
        ASSERT_TRUE(game.runUntil([&] { return place.isThere(game); }, 5)) << "Got to " << game.sectionName();

        Monkey(game, seed).play(MONKEY_FRAMES);
        ASSERT_TRUE(findTheWayOut(game)) << "Stuck in " << game.sectionName();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomTouches, testing::ValuesIn(PLACES), testing::PrintToStringParamName());

} // namespace
