/*
 * Drives the pause menu and its sister panels with simulated touches and checks what each one
 * reports back. A test builds a PanelBench, puts a panel on the stage, taps icons or texts found
 * there, and reads the outcome from panelExits and the panel's own getters. Settings and the
 * Facebook flag are shared state outside the panel, so a test that depends on them usually sets
 * them before the panel is shown. Doubled and overlapping touches run through the tests, because a
 * panel must answer them once.
 */
#include "PanelBench.h"
#include "data/ModeQueries.h"
#include "data/WeaponQueries.h"
#include "panels/InfoCredits.h"
#include "panels/SettingsMenu.h"
#include "panels/SkirmishMenu.h"
#include "panels/SocialMedia.h"
#include "panels/SpecialWeaponsMenu.h"
#include "panels/SystemMenu.h"
#include "widgets/Question.h"

using namespace Global;

namespace {

// raise only shows the menu and counts its exits. Its update method has to be subscribed to the
// frame event as well, or nothing would call it as time passes.
SystemMenu* pause(PanelBench& game, std::string_view mode = MODE_CAMPAIGN, int seconds = 0, bool replay = false) {
    return game.everyFrame(game.raise<SystemMenu>(EVENT_EXIT_MENU, mode, seconds, replay),
                           &SystemMenu::updateSystemMenu);
}

TEST(SystemMenu, ReportsAChoiceOnceAndOnlyAfterAYes) {
    // Each icon is paired with the action that the menu must report after a yes.
    const std::pair<std::string_view, std::string_view> choices[] = {
        {"menu", NEXTACTION_QUIT}, {"restart", NEXTACTION_RESTART}, {"restart-weapon", NEXTACTION_RESTARTNEWWEAPONS}};
    for (const auto& [icon, action] : choices) {
        PanelBench game;
        // Level 2 is the bench's level with a choice of weapons, and the restart-weapon icon has
        // to be on the menu for the taps below.
        Settings::setLevelID(2);
        SystemMenu* menu = pause(game);
        // The choice lifts first and opens its question. The second finger then lifts where the
        // close button was, and that must not end the menu as well.
        game.tapTogether(game.icon(icon), game.middleOf(game.CLOSE));
        game.press(game.NO);
        EXPECT_EQ(game.panelExits, 0);
        EXPECT_EQ(menu->nextAction(), NEXTACTION_RESUME);

        game.tap(game.icon(icon));
        // Three taps on the yes and one more on the close button still have to give a single exit,
        // with the confirmed action left in place.
        game.hammer(game.middleOf(game.YES));
        game.press(game.CLOSE);
        EXPECT_EQ(game.panelExits, 1);
        EXPECT_EQ(menu->nextAction(), action);
    }
}

TEST(SystemMenu, OpensOnePanelAtATimeAndComesBackFromEach) {
    // A stage of 512 is narrower than the bench's usual 683, so the overflow check below runs
    // where text has the least room.
    PanelBench game({}, 512);
    setFbSupported(true);
    SystemMenu* menu = pause(game);
    // The count before any panel opens is the baseline. Returning to it shows that a closed panel
    // left nothing behind on the menu.
    const int children = menu->numChildren();
    const std::pair<std::string_view, std::string_view> panels[] = {{"gear", "Game Settings"},
                                                                    {"medals", "Medals Awarded"},
                                                                    {"info-small", "Game Info"},
                                                                    {"facebook", "Share With"}};
    for (const auto& [icon, title] : panels) {
        // The gear is the second finger in every round, so in the first round both fingers are on
        // the same button. The expected two panels are the menu and the one just opened.
        game.tapTogether(game.icon(icon), game.icon("gear"));
        game.seconds(1);
        EXPECT_EQ(game.all<Panel>().size(), 2u);
        EXPECT_TRUE(game.shows(title));
        EXPECT_EQ(game.overflowingTexts(), std::vector<std::string>{});
        // The surplus taps must not fall through to the menu's own close button. The zero exits
        // checked after the loop would reveal it.
        game.hammer(game.middleOf(game.CLOSE));
        game.seconds(0.25);
        EXPECT_EQ(menu->numChildren(), children);
    }
    EXPECT_EQ(game.panelExits, 0);
    game.hammer(game.middleOf(game.CLOSE));
    EXPECT_EQ(game.panelExits, 1);
    EXPECT_EQ(menu->nextAction(), NEXTACTION_RESUME);
}

TEST(SystemMenu, DescribesTheBattleAndOffersOnlyWhatApplies) {
    PanelBench game;
    setFbSupported(false);
    // 3725 seconds are 62 x 60 + 5. The campaign line keeps the hours inside the minutes and does
    // not pad, while the skirmish below splits the same number into 01h 02m 05s.
    pause(game, MODE_CAMPAIGN, 3725, true);
    EXPECT_TRUE(game.shows("Main Campaign - Level 1 - REPLAY"));
    EXPECT_TRUE(game.shows("Play time: 62m 5s"));
    EXPECT_FALSE(game.shows("restart-weapon"));
    // Opening and dismissing a question first shows that coming back to the menu does not enable
    // the Facebook button while sharing is unsupported.
    game.tap(game.icon("menu"));
    game.press(game.NO);
    game.tap(game.icon("facebook"));
    EXPECT_FALSE(game.find<SocialMedia>());

    Settings::setSkirmishStats(MODE_UNDEAD, 0, 45);
    pause(game, MODE_UNDEAD, 3725);
    EXPECT_TRUE(game.shows("Play time: 01h 02m 05s\nBest time: 45s"));
}

TEST(SpecialWeaponsMenu, OnlyAWeaponThatCanBePaidForIsAskedAboutAndNothingIsSpent) {
    PanelBench game;
    const std::string cheap = "rockavalanche", dear = "meteoriteshower";
    // The balance equals the cheap weapon's cost exactly, so this also checks that the last gem
    // may be used.
    Settings::addGems(getSpecialCost(cheap));
    auto* menu = game.raise<SpecialWeaponsMenu>(EVENT_EXIT_MENU, std::vector{cheap, dear});
    // A weapon that is too expensive is drawn with a texture of its own, which is why the name
    // carries a suffix here and none further down.
    game.press(dear + "-disabled");
    EXPECT_FALSE(game.find<Question>());

    game.tapTogether(game.middleOf(cheap), game.middleOf(cheap));
    EXPECT_EQ(game.all<Question>().size(), 1u);
    // With the question still open, the menu's close button must be dead. The zero exits below
    // cover this press too.
    game.press(game.CLOSE);
    // The gems arrive while the question is up. After the no, the dear weapon is found under its
    // plain name, so the menu has to judge again what can be paid for.
    Settings::addGems(100);
    game.press(game.NO);
    EXPECT_EQ(game.panelExits, 0);
    EXPECT_EQ(menu->weaponUsed(), "NULL");

    game.press(dear);
    game.hammer(game.middleOf(game.YES));
    EXPECT_EQ(game.panelExits, 1);
    EXPECT_EQ(menu->nextAction(), NEXTACTION_USESPECIALWEAPON);
    EXPECT_EQ(menu->weaponUsed(), dear);
    // The full sum is still there after the yes: the menu only reports the weapon, and paying is
    // left to whoever listens for its exit.
    EXPECT_EQ(Settings::gems(), getSpecialCost(cheap) + 100);
}

TEST(SettingsMenu, EveryChangeIsHeardShownAndSaved) {
    PanelBench game;
    game.raise<SettingsMenu>(EVENT_EXIT_SETTINGS);
    const bool wasRed = Settings::bloodRed();
    // icon() returns the topmost match, which is the music row, as the saved 6 and 9 confirm. The
    // offset moves the tap up to the effects row.
    const Point rowAbove{0, -50};
    game.tap(game.icon("blood-small"));
    EXPECT_TRUE(game.shows(wasRed ? "Green" : "Red"));
    game.tap(game.icon("plus-small"));
    game.seconds(0.5);
    game.tap(game.icon("minus-small") + rowAbove);
    // The effects setting of 9 reaches the sound platform as 9 / 10.
    EXPECT_DOUBLE_EQ(game.platform.sound.effectVolume, 0.9);
    EXPECT_TRUE(game.shows("9") && game.shows("6"));

    // One save for each of the three changes. Reloading then drops whatever lives only in memory,
    // so the values below come from storage.
    EXPECT_EQ(game.saves(), 3);
    game.reloadSave();
    EXPECT_EQ(Settings::sfx(), 9);
    EXPECT_EQ(Settings::music(), 6);
    EXPECT_NE(Settings::bloodRed(), wasRed);
}

TEST(InfoCredits, MentionsGemsOnlyWhenThereAreSome) {
    PanelBench game;
    game.show<InfoCredits>();
    EXPECT_FALSE(game.shows("You have"));
    Settings::addGems(3);
    game.show<InfoCredits>();
    EXPECT_TRUE(game.shows("\n\nYou have 3 gems\n\n"));
}

TEST(SocialMedia, WaitsForTheDialogAndReportsOnlyASuccess) {
    PanelBench game;
    FakeSocialNetwork& network = game.platform.social;
    setFbSupported(true);
    game.raise<SocialMedia>(EVENT_EXIT_SOCIALMEDIA, SHARE, POSTTYPE_GENERAL);
    network.sharesLinks = false;
    game.tap(game.icon("share"));
    EXPECT_TRUE(game.shows("FB dialog cannot show!"));

    network.sharesLinks = true;
    // The completed share comes last, so its success text cannot linger into a round that expects
    // it to be absent.
    for (const auto outcome : {network.SHARE_CANCELLED, network.SHARE_FAILED, network.SHARE_COMPLETED}) {
        game.hammer(game.icon("share"));
        // The dialog is still open until the outcome is dispatched, and the close button has to
        // stay dead for that long.
        game.press(game.CLOSE);
        network.dispatchEventWith(outcome);
        EXPECT_EQ(game.shows("Posted successfully"), outcome == network.SHARE_COMPLETED);
    }
    // One share per outcome: the extra taps of each hammer added none, and neither did the attempt
    // whose dialog could not show.
    EXPECT_EQ(network.shared.size(), 3u);
    EXPECT_EQ(game.panelExits, 0);
    game.hammer(game.middleOf(game.CLOSE));
    EXPECT_EQ(game.panelExits, 1);
}

TEST(SkirmishMenu, ListsModesInUnlockOrderAndHandsBackTheConfirmedOne) {
    PanelBench game;
    Settings::unlockMode(MODE_ASSAULT);
    Settings::unlockMode(MODE_HOLDICH);
    // 75 seconds read as 01m 15s. Only this mode has a time, so the two texts below tell the rows
    // apart.
    Settings::setSkirmishStats(MODE_HOLDICH, 0, 75);
    auto* menu = game.raise<SkirmishMenu>(EVENT_EXIT_SKIRMISH);
    const Point first = game.middleOf("haven't played"), second = game.middleOf("Your best time is: 01m 15s");
    EXPECT_LT(first.y, second.y);

    // The upper row lifts first, so only its question may open.
    game.tapTogether(first, second);
    EXPECT_TRUE(game.shows("Play " + getSkirmishTitle(MODE_ASSAULT) + "?"));
    game.press(game.NO);
    EXPECT_FALSE(game.find<Question>());
    EXPECT_EQ(menu->nextAction(), NEXTACTION_RESUME);

    game.tap(second);
    game.hammer(game.middleOf(game.YES));
    EXPECT_FALSE(game.find<Question>());
    EXPECT_EQ(game.panelExits, 1);
    EXPECT_EQ(menu->nextAction(), NEXTACTION_SKIRMISH);
    EXPECT_EQ(menu->skirmishMode(), MODE_HOLDICH);
}

} // namespace
