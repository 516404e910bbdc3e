/*
 * Walks through the main menu as a player would and checks which entries it offers, which panels
 * and questions it opens, and which action it ends with. The fixture holds one game per test. A
 * test changes Settings or the Facebook flag, calls open() so that a new menu picks them up,
 * presses buttons, and reads nextAction() and the exit count. The last test leaves the buttons
 * alone and watches the goblins in the background.
 */
#include "screens/Menu.h"
#include "services/SoundNames.h"

#include "data/Global.h"
#include "data/Identifiers.h"
#include "panels/InfoCredits.h"
#include "panels/SettingsMenu.h"
#include "panels/SkirmishMenu.h"
#include "panels/SocialMedia.h"
#include "panels/medals/MedalsMenu.h"
#include "screens/Campaigns.h"
#include "screens/MenuButton.h"
#include "screens/MenuGoblin.h"
#include "support/Harness.h"
#include "widgets/Question.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr std::string_view CONTINUE = "buttonicon-continue-small";
constexpr std::string_view NEW_CAMPAIGN = "buttonicon-campaign-small";
constexpr std::string_view REPLAY = "buttonicon-replay-small";
constexpr std::string_view SKIRMISH = "buttonicon-skirmish-small";
constexpr std::string_view SMOOTHING = "buttonicon-aa-small";
constexpr std::string_view PRIVACY = "buttonicon-privacy";
constexpr std::string_view SHARE = "buttonicon-facebook";
constexpr std::string_view YES = "buttonicon-yes";
constexpr std::string_view NO = "buttonicon-cross";
constexpr std::string_view CLOSE = "button-x-0";

struct MainMenu : testing::Test {
    // Clears the stage first, so a second call leaves one menu and not two. The wait lets the menu
    // finish arriving before anything is pressed or counted.
    void open() {
        game.stage().removeChildren();
        menu = game.show<Menu>();
        game.seconds(2.5);
    }

    // The second afterwards gives a panel or question time to open or close, so callers can check
    // the stage straight away.
    void press(std::string_view button) {
        game.press(button);
        game.seconds(1);
    }

    // Lists the actions in the order in which the stage yields the buttons, so comparing with a
    // vector checks the order as well as the choice.
    std::vector<std::string_view> entries() const {
        std::vector<std::string_view> actions;
        for (const MenuButton* entry : game.all<MenuButton>())
            actions.push_back(entry->action());
        return actions;
    }

    template <class Overlay>
    void expectToOpenAndClose(std::string_view button) {
        // Expects exactly one overlay after the press and none after its close button. Callers
        // need an open menu with nothing on top, and get it back that way.
        press(button);
        EXPECT_EQ(game.all<Overlay>().size(), 1u) << button;
        press(CLOSE);
        EXPECT_FALSE(game.find<Overlay>()) << button;
    }

    // Has to stay above game: members are built in order, and the harness is handed this text as
    // its level document.
    std::string chapter = plainChapter(3);
    Harness game{{.width = 512, .documents = {.levelData1 = chapter}}};
    Menu* menu = nullptr;
};

TEST_F(MainMenu, OffersWhatTheSaveAllows) {
    using namespace Global;
    open();
    // With nothing passed there is nothing to continue or replay, yet the skirmish entry is
    // listed, marked as locked.
    EXPECT_EQ(entries(), (std::vector{MODE_CAMPAIGN, MENUACTION_SKIRMISH}));
    EXPECT_TRUE(game.shows("Skirmish Mode (LOCKED)"));
    EXPECT_FALSE(game.shows("gem-menu-icon"));
    EXPECT_EQ(game.platform.sound.music, Audio::MUSIC_MAINTHEME);

    // All three levels are passed, but the chapter is not marked complete, so Continue is still
    // offered. It goes only after setChapterComplete below.
    passLevels(3);
    Settings::addGems(27);
    Settings::unlockMode(MODE_HOLDICH);
    open();
    EXPECT_EQ(entries(),
              (std::vector{MENUACTION_CONTINUE, MODE_CAMPAIGN, MENUACTION_REPLAYLEVEL, MENUACTION_SKIRMISH}));
    EXPECT_FALSE(game.shows("LOCKED"));
    EXPECT_TRUE(game.shows("27"));

    Settings::setChapterComplete(1);
    open();
    EXPECT_EQ(entries(), (std::vector{MODE_CAMPAIGN, MENUACTION_REPLAYLEVEL, MENUACTION_SKIRMISH}));
}

TEST_F(MainMenu, ContinuesAfterTheLastLevelPassedEvenAfterAReplay) {
    passLevels(2);
    // This is the state a replay of level 1 leaves behind. Continue must ignore it: levels 1 and 2
    // are passed, so it picks 3 and clears the replay flag.
    Settings::setLevelID(1);
    Global::setIsReplay(true);
    open();
    press(CONTINUE);
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(menu->nextAction(), Global::MENUACTION_CONTINUE);
    EXPECT_EQ(Settings::levelID(), 3);
    EXPECT_FALSE(Global::isReplay());
}

TEST_F(MainMenu, WarnsOfLostProgressWheneverALevelHasBeenPassed) {
    open();
    press(NEW_CAMPAIGN);
    EXPECT_EQ(game.find<Question>()->question(), "Do you wish to start a new campaign?");

    // As after a replay of the first level.
    passLevels(2);
    // The current level is 1, just as in a new save, so the warning has to come from the passed
    // levels and not from this number.
    Settings::setLevelID(1);
    open();
    press(NEW_CAMPAIGN);
    EXPECT_TRUE(game.shows("You will lose ALL your current progress!"));
    EXPECT_TRUE(game.overflowingTexts().empty());
    press(NO);
    EXPECT_EQ(game.exits(), 0);

    press(NEW_CAMPAIGN);
    press(YES);
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(menu->nextAction(), Global::MODE_CAMPAIGN);
}

TEST_F(MainMenu, EndsWithASkirmishOnlyOnceOneIsConfirmed) {
    Settings::unlockMode(Global::MODE_UNDEAD);
    open();
    expectToOpenAndClose<SkirmishMenu>(SKIRMISH);
    // Opening and closing the panel without a choice must leave no action behind, or the menu
    // could end with a stale one.
    EXPECT_EQ(menu->nextAction(), Global::NULL_TEXT);
    EXPECT_EQ(game.exits(), 0);

    press(SKIRMISH);
    press(Global::getSkirmishTitle(Global::MODE_UNDEAD));
    press(YES);
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(menu->nextAction(), Global::MENUACTION_SKIRMISH);
    EXPECT_EQ(menu->skirmishMode(), Global::MODE_UNDEAD);
}

TEST_F(MainMenu, PanelsComeBackToItAndLeaveTheLockedButtonsLocked) {
    Global::setFbSupported(false);
    open();
    expectToOpenAndClose<SettingsMenu>("buttonicon-gear");
    expectToOpenAndClose<MedalsMenu>("buttonicon-medals");
    expectToOpenAndClose<InfoCredits>("buttonicon-info-small");
    // Each closed panel hands control back to the menu. These presses show that doing so does not
    // wake the two buttons that were locked from the start.
    press(SKIRMISH);
    press(SHARE);
    EXPECT_FALSE(game.find<Panel>());

    // The flag is changed with the menu already up, so the menu is opened anew to take it into
    // account.
    Global::setFbSupported(true);
    open();
    expectToOpenAndClose<SocialMedia>(SHARE);
}

TEST_F(MainMenu, OpensThePrivacyPolicyOnlyOnAYes) {
    open();
    // A no on either side of the yes shows that neither a fresh nor an earlier answer opens the
    // page. The single exit checked below also proves that no answer ended the menu.
    for (const std::string_view answer : {NO, YES, NO}) {
        press(PRIVACY);
        press(answer);
    }
    EXPECT_EQ(game.platform.shell.openedUrls, std::vector{std::string(Global::PRIVACY_WEBSITE_URL)});
    press(SMOOTHING);
    EXPECT_EQ(game.exits(), 1);
    EXPECT_EQ(menu->nextAction(), Global::MENUACTION_TEXTAA);
}

TEST_F(MainMenu, OfTwoFingersOnAnyTwoButtonsOnlyTheFirstToLiftCounts) {
    const std::string_view buttons[] = {CONTINUE,
                                        NEW_CAMPAIGN,
                                        REPLAY,
                                        SKIRMISH,
                                        SMOOTHING,
                                        PRIVACY,
                                        SHARE,
                                        "buttonicon-gear",
                                        "buttonicon-medals",
                                        "buttonicon-info-small"};
    // One passed level, one unlocked mode and sharing switched on bring up all ten buttons,
    // unlocked. The loops then try all 100 ordered pairs, including a button paired with itself.
    passLevels(1);
    Settings::unlockMode(Global::MODE_HOLDICH);
    Global::setFbSupported(true);
    for (const std::string_view first : buttons) {
        for (const std::string_view second : buttons) {
            open();
            // The exit count runs on through all the rounds, so each round compares with its own
            // start.
            const int exits = game.exits();
            // Taken before the first press, since the second button may be covered by a panel
            // afterwards and the finger has to lift at the same place.
            const Point resting = game.find(second)->stageBounds().centre();
            game.touch(TouchPhase::Began, resting, 1);
            game.press(first);
            const std::string_view choice = menu->nextAction();
            game.touch(TouchPhase::Ended, resting, 1);
            game.seconds(1);
            // A press can lead to a panel, a question or an exit. Their sum has to be one: zero
            // means the first finger was ignored, two that the second counted too.
            EXPECT_EQ(game.all<Panel>().size() + game.all<Question>().size() + game.exits() - exits, 1u)
                << first << " " << second;
            EXPECT_EQ(menu->nextAction(), choice) << first << " " << second;
        }
    }
}

TEST_F(MainMenu, GoblinsCrossBothWaysAlongTheFloorAndThenGo) {
    open();
    std::set<bool> directions;
    // Many rounds are needed because both directions have to turn up at least once.
    for (int second = 0; second < 120; ++second) {
        ASSERT_TRUE(game.runUntil([&] { return game.find<MenuGoblin>(); }, 5));
        // A handle can be tested after the second has passed, when the goblin might have left the
        // stage. A plain pointer could not.
        const Handle goblin = game.find<MenuGoblin>();
        const double startX = goblin->x();
        game.seconds(1);
        ASSERT_TRUE(goblin);
        const double walked = goblin->x() - startX;
        // Allows between 19.79 and 40.21 pixels of walking in one second, to either side.
        EXPECT_NEAR(std::abs(walked), 30, 10.21);
        // The picture is mirrored exactly when the goblin walks to the left, so it faces the way
        // it goes.
        EXPECT_EQ(goblin->children().front()->scaleX() < 0, walked < 0);
        directions.insert(walked < 0);

        for (const MenuGoblin* each : game.all<MenuGoblin>()) {
            // 256 is the middle of the 512 stage, so the left edge may run from about -20 to 532.
            // A goblin beyond that should have been removed.
            EXPECT_NEAR(each->bounds().x, 256, 276.001);
            EXPECT_EQ(each->bounds().bottom(), Global::FLOOR_Y);
        }
    }
    EXPECT_EQ(directions.size(), 2u);
}

} // namespace
