/*
 * Opens the results screen after made-up battles and checks what it shows, what it stores and how
 * it is left. Results prepares the player, raises the menu and updates it each frame, while win,
 * loss and skirmish supply the battles. Many checks call reloadSave first, so they see what
 * reached the save file and not just what was in memory. The FreeGems tests go on from the same
 * menu to the advert offer and play the advert service's part by sending its events in awkward
 * orders.
 */
#include "panels/results/GameOverMenu.h"

#include "PanelBench.h"
#include "data/Levels.h"
#include "data/MedalData.h"
#include "engine/display/TextField.h"
#include "panels/SocialMedia.h"
#include "panels/results/FreeGemScreen.h"
#include "services/GS.h"
#include "services/Medals.h"
#include "services/TextCodec.h"
#include "widgets/Question.h"

#include <pugixml.hpp>

using namespace Global;

namespace {

constexpr double BUTTONS_ARE_UP = 3; // Seconds.
constexpr double ALL_IS_SHOWN = 9;

// Six flags at the start, 500 points, 10 coins and 90 seconds. The values are positional, so they
// must follow the order of BattleEnd's fields.
BattleEnd win(int flagsLost, bool replay = false) {
    return {true, 500, 6, flagsLost, 10, 90, std::string(MODE_CAMPAIGN), replay};
}
BattleEnd loss() {
    return {false, 500, 6, 6, 10, 90, std::string(MODE_CAMPAIGN), false};
}
// Counts as not passed, with all six flags gone, like a loss. Only the mode and the time survived
// set it apart.
BattleEnd skirmish(int seconds) {
    return {false, 500, 6, 6, 10, seconds, std::string(MODE_ASSAULT), false};
}

// At level 2, signed in, with adverts.
struct Results : PanelBench {
    Results() {
        Settings::setLevelID(2);
        setAdsInitialized(true);
        GS::connect();
        frames(5);
    }

    // Raises the menu, hooks its update to every frame and then lets the given time pass. With a
    // wait of 0 a test sees only what opening the menu does by itself. The menu pointer moves to
    // the newest menu, so an earlier one has to be removed before the call if it should not stay
    // on stage.
    void open(const BattleEnd& end, double wait) {
        menu = raise<GameOverMenu>(EVENT_EXIT_MENU, end.passed, end.score, end.flagsAtStart, end.flagsLost, end.coins,
                                   end.seconds, end.gameMode, end.isReplay);
        everyFrame(menu, &GameOverMenu::updateGameOverMenu);
        seconds(wait);
    }

    // Opens the goblin's offer, gives it a second to arrive, then hammers the advert icon. The
    // hammering is deliberate, as the reward test expects just one advert to be requested.
    void askForAdvert() {
        press("PSSST");
        seconds(1);
        hammer(icon("tv"));
    }

    // Presses close and reports whether the offer has gone a quarter of a second later. A false
    // result means the button was refused, and that time has passed all the same, which matters to
    // tests that count seconds.
    bool closeOffer() {
        press(CLOSE);
        seconds(0.25);
        return !find<FreeGemScreen>();
    }

    // One upload makes two save requests, hence the halving. A single stray request would round
    // down to nothing.
    int uploads() const { return platform.gameServices.timesAsked(FakeGameServices::Request::Save) / 2; }

    // The score of the record that the save file holds for this level, or for the mode.
    int storedScore(std::string_view mode) const {
        // Reads the score from the stored file itself, bypassing Settings. The file must exist, as
        // at throws otherwise. Text that cannot be unpacked, or a record that is absent, reads as
        // 0, because pugixml answers lookups on empty nodes with empty values.
        pugi::xml_document save;
        const auto text = TextCodec::uncompress(platform.storage.files.at(std::string(Settings::SAVE_FILE)));
        save.load_string(text.value_or("").c_str());
        const std::string record = mode == MODE_CAMPAIGN
                                       ? "//level[@id='2']"
                                       : "//gamemode[@id='" + std::string(getGameModeXMLTag(mode)) + "']";
        return save.select_node(record.c_str()).node().attribute("score").as_int();
    }

    GameOverMenu* menu = nullptr;
};

// The wording of each question must agree with what is kept. Leaving a first win for the menu
// moves on to level 3, while restarting stays at 2. A perfect win is kept even on a replay, but a
// replay that lost a flag is not. The extra upload of a first win fits the save made as soon as
// its screen opens.
TEST(GameOverMenu, EachWayOutAsksItsQuestionAndSavesWhatItPromises) {
    constexpr auto NEW = NEXTACTION_RESTARTNEWWEAPONS;
    const struct {
        BattleEnd end;
        std::string_view icon, asks, action;
        int level, flagsLost, uploads;
    } cases[] = {
        {win(0), "menu", "save your progress and exit", NEXTACTION_QUIT, 3, 0, 2},
        {win(0), "restart", "save your progress and restart this level?", NEXTACTION_RESTART, 2, 0, 2},
        {win(0), "restart-weapon", "Save your progress and restart this level with a new", NEW, 2, 0, 2},
        {win(0, true), "menu", "save your progress and exit", NEXTACTION_QUIT, 2, 0, 1},
        {win(0, true), "restart", "save your progress and restart this level?", NEXTACTION_RESTART, 2, 0, 1},
        {win(1, true), "menu", "want to exit", NEXTACTION_QUIT, 2, 2, 0},
        {win(1, true), "restart-weapon", "level with with a new", NEW, 2, 2, 0},
        {loss(), "restart", "want to restart this level?", NEXTACTION_RESTART, 2, 2, 0},
        {loss(), "restart-weapon", "want to restart this level with a new", NEW, 2, 2, 0},
        {skirmish(5), "restart", "want to restart?", NEXTACTION_RESTART, 2, 2, 0},
        {skirmish(5), "restart-weapon", "save your progress and restart with a new", NEW, 2, 2, 1},
        {skirmish(0), "restart-weapon", "want to restart with a new", NEW, 2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asks) + (c.end.isReplay ? " (replay)" : ""));
        Results game;
        // An older record with two flags lost. Reading 0 afterwards shows that the new result was
        // stored, and reading 2 shows that the old one still stands.
        Settings::setStats(1, 2, 100, 2, 60);
        Settings::saveGame();
        game.open(c.end, BUTTONS_ARE_UP);

        game.tap(game.icon(c.icon));
        // Declining must leave the menu usable, with resume as its next action.
        game.press(game.NO);
        EXPECT_EQ(game.menu->nextAction(), NEXTACTION_RESUME);
        // Two icons at the same moment must raise one question, and it is the one for the first
        // icon.
        game.tapTogether(game.icon(c.icon), game.icon("menu"));
        EXPECT_EQ(game.all<Question>().size(), 1u);
        EXPECT_TRUE(game.shows(c.asks));
        // Repeated taps on yes, and a tap on another icon straight after, must still give one exit
        // with the action that was confirmed.
        game.hammer(game.middleOf(game.YES));
        game.tap(game.icon("menu"));
        game.seconds(0.5);

        EXPECT_EQ(game.panelExits, 1);
        EXPECT_FALSE(game.find<Question>());
        EXPECT_EQ(game.menu->nextAction(), c.action);
        EXPECT_EQ(game.uploads(), c.uploads);
        game.reloadSave();
        EXPECT_EQ(Settings::levelID(), c.level);
        EXPECT_EQ(Settings::getFlagsLost(1, 2), c.flagsLost);
        // Not even a perfect win pays its gem on these ways out. Only continue does that, as the
        // next test shows.
        EXPECT_EQ(Settings::gems(), 0);
    }
}

TEST(GameOverMenu, ContinueMovesOnOnceAndPaysTheGemOnlyForAPerfectWinWithGems) {
    // Level 2 without a loss pays one gem, and one lost flag forfeits it. Level 1 pays none even
    // when perfect, and its screen has neither the goblin nor the change of weapons. Its win
    // brings the END1 medal instead.
    const struct { int level, flagsLost, gems; } cases[] = {{2, 0, 1}, {2, 1, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        Results game;
        Settings::setLevelID(c.level);
        game.open(win(c.flagsLost), ALL_IS_SHOWN);
        EXPECT_EQ(game.shows("gem-large-plusone"), c.gems > 0);
        EXPECT_EQ(game.shows("PSSST"), c.level == 2);
        EXPECT_EQ(game.shows("restart-weapon"), c.level == 2);
        EXPECT_EQ(Medals::hasMedalBeenAwarded(getMedalKey("MODE_CAMPAIGN1", "END1")), c.level == 1);
        game.hammer(game.icon("continue"));

        EXPECT_EQ(game.panelExits, 1);
        EXPECT_EQ(game.menu->nextAction(), NEXTACTION_CONTINUE);
        game.reloadSave();
        EXPECT_EQ(Settings::gems(), c.gems);
        EXPECT_EQ(Settings::levelID(), c.level + 1);
    }
}

TEST(GameOverMenu, AFirstWinAndASkirmishRecordAreSavedBeforeAnythingIsPressed) {
    Results game;
    game.open(loss(), ALL_IS_SHOWN);
    EXPECT_TRUE(game.shows("Try again?"));
    EXPECT_EQ(game.saves(), 0);

    // Both screens open with no waiting, so no button can have been used before the save is read
    // back.
    game.open(skirmish(75), 0);
    game.open(win(1), 0);
    game.reloadSave();
    EXPECT_EQ(Settings::getSkirmishTime(MODE_ASSAULT), 75);
    EXPECT_EQ(Settings::loadPoint(), SECTION_POSTCUTSCENE);
    EXPECT_EQ(Settings::getFlagsLost(1, 2), 1);
}

TEST(GameOverMenu, OnlyALongerSkirmishIsARecord) {
    // One second below, equal to and above the stored best of 75, which the screen writes as 01m
    // 15s. Matching the record is not beating it.
    for (const int seconds : {74, 75, 76}) {
        Results game;
        Settings::setSkirmishStats(MODE_ASSAULT, 1, 75);
        game.open(skirmish(seconds), ALL_IS_SHOWN);
        EXPECT_EQ(game.shows("Personal"), seconds == 76);
        EXPECT_EQ(game.shows("Your best time is: 01m 15s"), seconds != 76);
        EXPECT_EQ(Settings::getSkirmishTime(MODE_ASSAULT), std::max(seconds, 75));
    }
}

// The total is the score, plus 100 for each coin, plus 1000 for each of the six flags still
// standing. In the second row 119 + 2900 + 5000 makes 8019. The rating depends on flags: three
// lost gives one bronze shield, one lost gives two silver, none lost gives three gold. The stored
// record must equal the total on screen, not the bare score.
TEST(GameOverMenu, TheTallyEndsOnTheFinalScoreThatIsStoredWithTheRatingsShields) {
    const struct {
        std::string_view mode;
        int score, coins, flagsLost, total;
        std::string_view metal;
        int shields;
    } cases[] = {{MODE_CAMPAIGN, 0, 0, 3, 3000, "bronze", 1},
                 {MODE_CAMPAIGN, 119, 29, 1, 8019, "silver", 2},
                 {MODE_CAMPAIGN, 12345, 1000, 0, 118345, "gold", 3},
                 // A skirmish screen has no flags to fly in, yet the flags still count.
                 {MODE_ASSAULT, 500, 10, 4, 3500, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        Results game;
        // Waits 12 seconds, longer than the other tests, so that the counting, the shaking and the
        // falling stars are all over.
        game.open({c.mode == MODE_CAMPAIGN, c.score, 6, c.flagsLost, c.coins, 90, std::string(c.mode), false}, 12);
        EXPECT_EQ(static_cast<TextField*>(game.find("Score: "))->text(), "Score: " + std::to_string(c.total));
        EXPECT_EQ(game.storedScore(c.mode), c.total);
        // Every name ends with an empty suffix, so without the first test a row that expects no
        // shields would count every image on the stage.
        const auto isFill = [&](const Image* image) {
            return !c.metal.empty() && image->texture().name.ends_with(c.metal);
        };
        EXPECT_EQ(std::ranges::count_if(game.all<Image>(), isFill), c.shields);
        EXPECT_LE(std::abs(game.menu->y()), ScoreTally::SHAKE);
        EXPECT_FALSE(game.find<SimpleParticle>()) << "the stars have all fallen";
    }
}

TEST(GameOverMenu, AWinOpensItsSkirmishAndAnnouncesItOnlyOnce) {
    Results game;
    Settings::setLevelID(3);
    // A replay unlocks the mode too, even with two flags lost. The check below makes sure the
    // announcement has risen above the lower edge and is not merely present out of sight.
    game.open(win(2, true), 3.5);
    EXPECT_LT(game.middleOf("has been unlocked!").y, game.stage().area().bottom());
    // Removes the first menu so that its text cannot be found again. Reloading then shows that the
    // unlocking was saved, which is what keeps the second win quiet.
    game.menu->removeFromParent();
    game.reloadSave();
    EXPECT_TRUE(Settings::isModeUnlocked(MODE_ARCHERS));
    game.open(win(2, true), 3.5);
    EXPECT_FALSE(game.shows("has been unlocked!"));
}

TEST(GameOverMenu, TheGoblinWaitsForAnOpenPanelAndStaysAwayWithoutAdverts) {
    Results game;
    setFbSupported(true);
    game.open(win(0), BUTTONS_ARE_UP);
    // The first of the two taps opens a panel, and the open panel has to stop continue from
    // leaving the menu. The goblin's button is inactive for as long and works again once the panel
    // is closed.
    game.tapTogether(game.icon("facebook"), game.icon("continue"));
    game.seconds(2);
    EXPECT_EQ(game.all<SocialMedia>().size(), 1u);
    EXPECT_EQ(game.panelExits, 0);
    // The search finds the picture, and the button that can be active or not is its parent.
    EXPECT_FALSE(static_cast<PixelButton*>(game.find("button-adgoblin")->parent())->active());
    game.press(game.CLOSE);
    game.seconds(0.25);
    game.hammer(game.middleOf("PSSST"));
    EXPECT_EQ(game.all<FreeGemScreen>().size(), 1u);

    game.menu->removeFromParent();
    setAdsInitialized(false);
    game.open(loss(), ALL_IS_SHOWN);
    EXPECT_FALSE(game.shows("gameover-adgoblin"));
}

TEST(FreeGems, TheRewardIsPaidOnceWhateverTheServiceSaysAroundIt) {
    Results game;
    FakeAdverts& adverts = game.platform.adverts;
    game.open(loss(), 5);
    game.askForAdvert();
    EXPECT_EQ(adverts.requestedUnits.size(), 1u);
    adverts.loaded = true;
    adverts.send(Adverts::LOADED);
    game.frames();
    // The advert has been shown and has not yet answered, so the offer may not be closed: the
    // reward would have nowhere to arrive.
    EXPECT_EQ(adverts.shown, 1);
    EXPECT_FALSE(game.closeOffer());

    // The advert reports that it was closed before the reward comes. The refusal shown for that
    // must give way to the reward, and the second reward of 10 must be ignored, leaving 10 gems
    // and not 20.
    adverts.send(Adverts::CLOSED);
    game.frames();
    EXPECT_TRUE(game.shows("OK no problem"));
    adverts.send(Adverts::REWARD, Adverts::Reward{10});
    adverts.send(Adverts::REWARD, Adverts::Reward{10});
    adverts.send(Adverts::CLOSED);
    game.frames(10);
    EXPECT_TRUE(game.shows("added 10 gemstones"));
    EXPECT_TRUE(game.closeOffer());

    // Once paid, the goblin makes no second offer on this menu.
    game.press("PSSST");
    EXPECT_FALSE(game.find<FreeGemScreen>());
    EXPECT_EQ(game.uploads(), 1);
    game.reloadSave();
    EXPECT_EQ(Settings::gems(), 10);
}

TEST(FreeGems, EveryFailureGivesTheCloseButtonBackAndAnotherTry) {
    Results game;
    FakeAdverts& adverts = game.platform.adverts;
    game.open(loss(), 5);
    // The second answer claims that an advert has loaded while the service itself says it has
    // none. Both kinds of failure must apologise and let the player out, and the next round proves
    // that the goblin can be asked again.
    for (const std::string_view answer : {Adverts::FAILED, Adverts::LOADED}) {
        game.askForAdvert();
        adverts.loaded = false;
        adverts.dispatchEventWith(answer);
        game.frames(5);
        EXPECT_TRUE(game.shows("something went wrong"));
        EXPECT_TRUE(game.closeOffer());
    }

    game.askForAdvert();
    // The refused attempt to close uses up a quarter of a second itself, so with the wait after it
    // the total comes to fifteen seconds, when the close button starts to work.
    game.seconds(14.5);
    EXPECT_FALSE(game.closeOffer());
    game.seconds(0.25);
    game.press(game.CLOSE);
    // A reward that arrives just after the player has closed the offer must not bring it back or
    // be paid, as the gem count at the end confirms.
    adverts.dispatchEventWith(Adverts::REWARD, false, Adverts::Reward{10});
    game.seconds(0.25);
    EXPECT_FALSE(game.find<FreeGemScreen>()) << "after fifteen silent seconds";

    // With no rewarded video to be had, the offer ends at once with a message of its own and can
    // be closed without the long wait.
    adverts.rewardedVideo = false;
    game.askForAdvert();
    game.frames(5);
    EXPECT_TRUE(game.shows("misplaced the message"));
    EXPECT_TRUE(game.closeOffer());
    EXPECT_EQ(Settings::gems(), 0);
}

} // namespace
